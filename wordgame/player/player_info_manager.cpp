/*
 * Keeps the player's record and amounts in step with the server, and reports claimed rewards to
 * it. Each RewardReport overload builds a RewardAction and hands it to Report, which sends it
 * through the Kept store; the answer reaches OnClaimAnswered, which takes the new record or asks
 * for it. Actions held in after_claims_ run a frame later, once the claims they concern no longer
 * wait. ClaimWatch uses the same store to correct reward lists that may be older than a claim.
 */
#include "wordgame/player/player_info_manager.h"

#include <algorithm>

#include "framework/timing/game_util.h"
#include "online/clock/server_now_time.h"
#include "online/events/log_event_manager.h"
#include "protocol/grades.h"
#include "wordgame/grades/can_up_grade.h"
#include "wordgame/grades/up_grade.h"
#include "wordgame/word_zone.h"

namespace tumblo {
namespace {

constexpr char kRewardAdd[] = "/reward/add";

// Serves the check-in, task and level rewards alike, as they share these field names. The unit
// picks the income that is filled; one that matches none of the three words leaves them as
// RewardAction sets them.
RewardAction ClaimOf(const auto& reward) {
  RewardAction action{.type = reward.type, .name = reward.name, .timestamp = reward.timestamp, .today = reward.today};
  const std::string& unit = reward.income.unit;
  if (unit == "token") action.tokenIncome = reward.income.number;
  if (unit == "cash") action.cashIncome = reward.income.number;
  if (unit == "star") action.starIncome = reward.income.number;
  action.cost = reward.cost;
  return action;
}

}  // namespace

void PlayerInfoManager::InitInfo(const PlayerInfo& player) {
  // InitGold drops the listeners, so it may run only the first time; a later call must leave those
  // registered since in place. The refresh below then finds the three amounts equal and calls
  // nobody.
  if (!std::exchange(isInit, true)) {
    GameCurrencys[GameCurrencyType::Intelligence].InitGold(player.intelligence);
    GameCurrencys[GameCurrencyType::Gold].InitGold(player.token);
    GameCurrencys[GameCurrencyType::Cash].InitGold(player.cash);
  }
  RefreshPlayer(player);
}

void PlayerInfoManager::RefreshPlayer(const PlayerInfo& player) {
  playerInfo = player;
  // Must come before CheckCanUpGrende, which reads the WordZone::UserGender that is set here.
  SetUserGrende();
  CheckCanUpGrende();
  SetGameCurrency(GameCurrencyType::Gold, playerInfo.token);
  SetGameCurrency(GameCurrencyType::Cash, playerInfo.cash);
  SetGameCurrency(GameCurrencyType::Intelligence, playerInfo.intelligence);
}

void PlayerInfoManager::SetUserGrende() {
  const OptionalText& gender = playerInfo.gender;
  // A missing gender counts as unkown, and any text other than this word and "male" counts as
  // female.
  if (gender.IsNull() || gender.Str() == "unkown") {
    WordZone::UserGender = IdentityGender::unkown;
  } else {
    WordZone::UserGender = gender.Str() == "male" ? IdentityGender::male : IdentityGender::female;
  }
}

void PlayerInfoManager::CheckCanUpGrende() {
  // A record that lacks either grade has none to offer.
  const Nullable<UserIdentity>& identity = playerInfo.identity;
  const Nullable<UserIdentity>& obtained = playerInfo.obtainedIdentity;
  if (WordZone::UserGender == IdentityGender::unkown || !identity || !obtained) return;
  const int reached = identity->level;
  // With level 3 reached and 2 obtained the prompt is shown; with 3 obtained there is nothing to
  // offer. As this runs on each refresh, a prompt that exists already is given the new record
  // instead of a second one being made.
  if (obtained->level >= reached) return;
  if (const Ref<UpGrade> grades = FindScreen<UpGrade>(); grades && grades->ISUping()) return;
  LogEventManager::Instance().AddGenderUp(reached);
  LogEventManager::Instance().UIShowEvent(LogEventType::ShowCanUpGender, reached);
  const Ref<CanUpGrade> prompt = FindScreen<CanUpGrade>();
  (prompt ? prompt : ShowScreen<CanUpGrade>())->UpData(playerInfo);
}

void PlayerInfoManager::RewardReport(const DoCheckInReward& checkInReward, bool add) {
  RewardAction action = ClaimOf(checkInReward);
  if (add) action.cost.number = 0;
  Report(std::move(action), {});
}

void PlayerInfoManager::RewardReport(const TaskData& taskData, Action call) {
  RewardAction action = ClaimOf(taskData);
  action.cost = {0, taskData.income.unit};
  Report(std::move(action), std::move(call));
}

void PlayerInfoManager::RewardReport(const MapReward& mapReward, int addGold, int addCash, int intelligence,
                                     Action call) {
  RewardAction action = ClaimOf(mapReward);
  action.timestamp = ServerNowTime::Instance().GetTimeStamp();
  // One amount other than kOwnIncome is enough to replace the reward's whole income, star
  // included, so a caller passes both amounts or neither.
  if (addGold != kOwnIncome || addCash != kOwnIncome) {
    action.tokenIncome = addGold;
    action.cashIncome = addCash;
    action.starIncome = 0;
  }
  action.intelligenceIncome = intelligence;
  Report(std::move(action), std::move(call));
}

KeptRequests& PlayerInfoManager::Kept() {
  // Made at the first call and shared from then on, so the static queries and the reports see the
  // same waiting claims.
  static KeptRequests kept("words");
  return kept;
}

void PlayerInfoManager::ListenToClaims() {
  Kept().OnAnswer<PlayerInfo>(kRewardAdd, {this, &PlayerInfoManager::OnClaimAnswered});
}

void PlayerInfoManager::Report(RewardAction action, Action call) {
  // The uid and time are set before the body is built, so a claim that goes out late still carries
  // the moment it was reported.
  action.uid = playerInfo.uid;
  action.userTimestamp = ServerNowTime::Instance().GetTimeStamp();
  const auto paid = [call](const Outcome<PlayerInfo>& outcome) {
    if (outcome.Ok()) call();
  };
  Kept().Send(Request<PlayerInfo>(kRewardAdd, AddActionBody{.action = std::move(action)}), {this, paid});
}

void PlayerInfoManager::OnClaimAnswered(const Outcome<PlayerInfo>& outcome) {
  outcome.Ok() ? RefreshPlayer(outcome.data) : AskForPlayer();
  // The store may still list the claim while its answer is handed round; by the next frame it does not.
  if (!after_claims_.empty()) GameUtil::DelayFrame({this, &PlayerInfoManager::RunAfterClaims});
}

PlayerInfoManager::ClaimTest PlayerInfoManager::OfRewards(std::vector<TaskData> offered) {
  // The test owns its copy of the rewards, as it can be kept in after_claims_ long after the
  // caller's list is gone. An empty list matches no claim.
  return [offered = std::move(offered)](const RewardAction& claim) {
    return std::ranges::any_of(
        offered, [&](const TaskData& reward) { return reward.type == claim.type && reward.name == claim.name; });
  };
}

bool PlayerInfoManager::IsClaimWaiting(const ClaimTest& concerns) {
  return std::ranges::any_of(Kept().Waiting<AddActionBody>(kRewardAdd),
                             [&](const AddActionBody& claim) { return concerns(claim.action); });
}

std::vector<RewardAction> PlayerInfoManager::WaitingClaims() {
  std::vector<RewardAction> claims;
  for (AddActionBody& claim : Kept().Waiting<AddActionBody>(kRewardAdd)) claims.push_back(std::move(claim.action));
  return claims;
}

void PlayerInfoManager::AfterClaims(ClaimTest concerns, Action then) {
  // Clears out empty actions and an earlier equal one, even when `then` is about to run at once;
  // otherwise the same action would run again later.
  std::erase_if(after_claims_, [&](const AfterClaim& waiting) { return !waiting.then || waiting.then == then; });
  if (!IsClaimWaiting(concerns)) return then();
  after_claims_.push_back({std::move(concerns), std::move(then)});
}

void PlayerInfoManager::RunAfterClaims() {
  // The due actions are taken out of the list before the first one runs, because an action may
  // call AfterClaims and so change after_claims_. Entries whose claims still wait stay for a later
  // answer.
  std::vector<Action> due;
  std::erase_if(after_claims_, [&](AfterClaim& waiting) {
    if (IsClaimWaiting(waiting.concerns)) return false;
    due.push_back(std::move(waiting.then));
    return true;
  });
  for (const Action& then : due) then();
}

void PlayerInfoManager::AskForPlayer() {
  const auto take = [this](const Outcome<IdentitysData>& outcome) {
    // An answer without a userBaseInfo leaves the present record as it is.
    if (outcome.Ok() && outcome.data.userBaseInfo) RefreshPlayer(*outcome.data.userBaseInfo);
  };
  Request<IdentitysData>("/account/identity").SendUntilAnswered({this, take});
}

void ClaimWatch::Asked() {
  // Call this with each request for the list, including the one that `again` makes: it replaces
  // the notes of the previous request, which would otherwise mark rewards in the new list too.
  waited_when_asked_ = PlayerInfoManager::WaitingClaims();
  claimed_since_asked_.clear();
}

void ClaimWatch::Claimed(const TaskData& reward) {
  // Type and name are enough, since OfRewards compares nothing else.
  claimed_since_asked_.push_back({.type = reward.type, .name = reward.name});
}

void ClaimWatch::Take(std::initializer_list<std::span<TaskData>> lists, Action again) const {
  // The owner's own claims are seen also once answered, as the list may be older; one made elsewhere while it waits.
  const std::vector<RewardAction> waiting = PlayerInfoManager::WaitingClaims();
  std::vector<TaskData> marked;
  for (const std::span<TaskData> rewards : lists) {
    for (TaskData& reward : rewards) {
      // Say a claim waited as the list was asked for and was answered before the list came. It is
      // gone from `waiting` but still in waited_when_asked_, so its reward is marked.
      const PlayerInfoManager::ClaimTest concerns = PlayerInfoManager::OfRewards({reward});
      if (reward.received ||
          !(std::ranges::any_of(claimed_since_asked_, concerns) || std::ranges::any_of(waited_when_asked_, concerns) ||
            std::ranges::any_of(waiting, concerns))) {
        continue;
      }
      reward.received = true;
      marked.push_back(reward);
    }
  }
  // If those claims have all been answered by now, `again` runs inside this call, so the caller
  // should be done with its own state before calling Take.
  if (!marked.empty()) PlayerInfoManager::Instance().AfterClaims(PlayerInfoManager::OfRewards(marked), again);
}

}  // namespace tumblo
