// The player's wallet: "ball", "token", "cash" (cents), "popTools" (free props) and the fruits, with listeners through
// which the screens follow every change.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "framework/core/singleton.h"
#include "protocol/account.h"
#include "protocol/commerce.h"

namespace tumblo {

// What time brings while the player holds fewer balls than the capacity: a ball as the countdown runs out, and one
// more each interval after that.
struct FreeBalls {
  int balls = 0;
  int seconds_left = 0;  // of the countdown that follows
};

// For `away` seconds from a moment when the countdown had `seconds_left` to run. A damaged count of seconds left is
// taken as the nearest that can be.
FreeBalls FreeBallsAfter(std::int64_t away, std::int64_t seconds_left, int interval);

class TumbloAssetsCtrl : public Singleton<TumbloAssetsCtrl> {
 public:
  using Listener = Callback<int>;

  // A gain has been good enough to ask for a rating, and has had a moment to be seen.
  Signal<> rating_due;

  // Tokens, cash and fruits are the server's; props and balls are the device's, and balls are topped up for the time
  // since they were stored. Every listener is dropped.
  void InitAssets(const PlayerInfo& playerInfo);
  // Takes the tokens, cash and fruits of a newer record.
  void RefreshAssets(const PlayerInfo& playerInfo);

  int GetUserId() const { return userInfo.uid; }
  const std::string& GetUserImage() const { return userInfo.avatar; }

  // --- The four assets. Any other name throws std::invalid_argument.

  int GetAssets(std::string_view asset) { return Find(asset).amount; }
  // There is no lower bound: a caller that spends checks the balance first.
  void AssetsChanges(std::string_view asset, int amount, bool add);
  // Adds each amount that is above 0.
  void Grant(const ProduceReward& reward);
  // Tells the listeners, and stores the balls, but asks for no rating.
  void SetAssets(std::string_view asset, int value);
  // Whole seconds to the next free ball, as the countdown shows them; stored with the balls.
  void SetBallCountdown(int seconds_left) { ball_countdown_ = seconds_left; }
  // Keeps the balls on the device, with the moment and the countdown, from which the time away is counted.
  void StoreBalls();
  // Leaves one free prop fewer than the login brought. Nobody is told, and nothing is stored.
  void UserTools();
  // The listener hears the present amount at once.
  void RegistAeestsCalls(std::string_view asset, Listener listener);
  void RemoveAeestsCalls(std::string_view asset, const Listener& listener);
  void RemoveAllAeestsCalls();

  // --- The fruits

  const UserFruitData::Counts& GetAssets() const { return ASSETS_Fruits; }
  void AssetsChanges(int fruitIndex, int amount, bool add);
  // Takes one of every kind.
  void FruitCashReduce();
  // How many kinds are held.
  int GetAllGetFruitsTypes() const;
  // The listener hears the number of kinds: at once, and whenever a new one arrives or the set is redeemed.
  void RegistAeestsCalls(Listener listener);
  // Between an index and the server's "fruit7". An unknown unit is logged and counts as the first fruit.
  static int GetClientFruitTypesIndex(std::string_view unit);
  static std::string GetServerFruitTypes(int index);

 private:
  struct Asset {
    int amount = 0;
    Signal<int> changed;
  };

  void OnCreate() override;
  Asset& Find(std::string_view asset);
  void RateScoreCheck(std::string_view asset, int amount);

  PlayerInfo userInfo;
  int ASSETS_Tools = 0;  // as of the login
  int ball_countdown_ = 0;
  std::map<std::string, Asset, std::less<>> AssetsFests;
  UserFruitData::Counts ASSETS_Fruits{};
  Signal<int> GetNewTypeFruitsCalls;
};

}  // namespace tumblo
