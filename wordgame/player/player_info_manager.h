// The word game's player: the record as the server last sent it, the amounts, and the reports of claimed rewards.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "online/http/kept_requests.h"
#include "protocol/check_in.h"
#include "protocol/rewards.h"
#include "protocol/tasks.h"
#include "wordgame/player/game_currency.h"

namespace tumblo {

class PlayerInfoManager : public Singleton<PlayerInfoManager> {
 public:
  // For both amounts of a level's report: the reward pays its own income.
  static constexpr int kOwnIncome = -1;

  // Sets the amounts up; after the first time it is RefreshPlayer.
  void InitInfo(const PlayerInfo& player);
  void InitLevel(int nowLevel) { GameCurrencys[GameCurrencyType::Level].InitGold(nowLevel); }
  // Takes the reply of any request that changes the account.
  void RefreshPlayer(const PlayerInfo& player);
  const PlayerInfo& GetPlayer() const { return playerInfo; }

  // An amount that no record sets, such as Star, starts at 0.
  int GetGameCurrency(GameCurrencyType type) { return GameCurrencys[type].GetGold(); }
  void SetGameCurrency(GameCurrencyType type, int value) { GameCurrencys[type].SetChange(value); }
  void SetGameCurrency(GameCurrencyType type, int change, bool add) { GameCurrencys[type].SetChange(change, add); }
  void RegistChangeAction(GameCurrencyType type, Callback<int> call) {
    GameCurrencys[type].RegistAction(std::move(call));
  }
  void RemoveChangeAction(GameCurrencyType type, const Callback<int>& call) { GameCurrencys[type].RemoveAction(call); }

  void SetUserGrende();
  // Offers the grade that the player has reached and not yet taken.
  void CheckCanUpGrende();

  // The level reports and reward claims that the server has not answered yet, on the device across a kill. They go
  // out in the order they were made, so that a level is reported before its reward is claimed.
  static KeptRequests& Kept();
  // Takes the answers to claims, also those kept by an earlier run. Called at launch.
  void ListenToClaims();

  // A report changes no amount; its reply does, and then `call` runs. It is kept until the server answers, and
  // after a refusal the player is asked for again: a claim whose first reply was lost is refused, though paid.
  void RewardReport(const DoCheckInReward& checkInReward, bool add);
  void RewardReport(const TaskData& taskData, Action call = {});
  void RewardReport(const MapReward& mapReward, int addGold = kOwnIncome, int addCash = kOwnIncome,
                    int intelligence = 0, Action call = {});
  // Asks the server for the record, which changes nothing there, until it comes: for when what a request did is not
  // known.
  void AskForPlayer();

  // Tells whether a claim is of a reward that a list offers.
  using ClaimTest = std::function<bool(const RewardAction& claim)>;
  // Claims of those rewards, known by their type and name: the server names a reward within its type.
  static ClaimTest OfRewards(std::vector<TaskData> offered);

  // Whether such a claim still waits for the server's answer, made in this run or an earlier one. A list of such
  // rewards that the server made before it took the claim offers that reward still.
  static bool IsClaimWaiting(const ClaimTest& concerns);
  // The claims that wait, oldest first.
  static std::vector<RewardAction> WaitingClaims();
  // Runs `then` once no such claim waits any longer: at once when none does. An equal action that waits already is
  // replaced.
  void AfterClaims(ClaimTest concerns, Action then);

 private:
  void Report(RewardAction action, Action call);
  void OnClaimAnswered(const Outcome<PlayerInfo>& outcome);
  void RunAfterClaims();

  struct AfterClaim {
    ClaimTest concerns;
    Action then;
  };

  PlayerInfo playerInfo;
  std::map<GameCurrencyType, GameCurrency> GameCurrencys;
  bool isInit = false;
  std::vector<AfterClaim> after_claims_;
};

// Judges a list of rewards that the server makes, such as the day's tasks or a month's gifts. The server may have made
// it before it took a claim that waited as the list was asked for, or that was made since, and the list would then
// offer that reward again. Such a list is taken all the same, with each of those rewards marked as received, as the
// server will have it once it takes the claim: a claim that is never answered then holds back no list.
class ClaimWatch {
 public:
  // As the list is asked for.
  void Asked();
  // As its owner claims one of the rewards that it offers.
  void Claimed(const TaskData& reward);
  // Takes a list that has come, made of these rewards: marks as received each that a claim concerns, one that waits
  // now or waited as the list was asked for, or one made since. When it has marked any, `again` runs once no claim
  // of those waits any longer, to ask for the list anew; a claim that the server turns down ends the wait as well.
  void Take(std::initializer_list<std::span<TaskData>> lists, Action again) const;

 private:
  std::vector<RewardAction> waited_when_asked_;
  std::vector<RewardAction> claimed_since_asked_;
};

}  // namespace tumblo
