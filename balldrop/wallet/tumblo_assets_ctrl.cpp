/*
 * Holds the player's balls, tokens, cash, free props and fruits, and tells listeners when they
 * change. AssetsChanges and the values taken from the server pass through SetAssets, which sets
 * the amount, calls the listeners and, for balls, stores the count with the time and the
 * countdown. At a start BallsAfterTimeAway reads those three back and adds the free balls that
 * have come due. InitAssets drops all listeners, so screens must register after it. Fruits are
 * counted apart, and their listeners get the number of kinds held.
 */
#include "balldrop/wallet/tumblo_assets_ctrl.h"

#include <algorithm>

#include "balldrop/config/tumblo_config.h"
#include "balldrop/themes/value_save_on_theme_change.h"
#include "engine/io/prefs.h"
#include "framework/core/saturate.h"
#include "framework/timing/game_util.h"
#include "online/clock/server_now_time.h"

namespace tumblo {
namespace {

using Config = TumbloConfig;

constexpr float kRatingDelay = 2;

// The amount is widened before its sign is turned, because the lowest int has no positive
// counterpart in an int.
int Changed(int value, int amount, bool add) { return SaturatedSum(value, add ? amount : -std::int64_t{amount}); }

// Balls that were bought or won beyond the capacity are neither topped up nor cut. A damaged store may hold a debt,
// which is read as none. The countdown goes on from where it stood, so that a start takes none of its time.
FreeBalls BallsAfterTimeAway(const TumbloBaseData& rules) {
  const int capacity = rules.baseBallCount;
  const int interval = rules.incrBallCountdownLeftSeconds;
  const int balls = std::max(Prefs::GetInt(Config::CLIENT_BALL_STORE_NAME, capacity), 0);
  // With the balls at capacity or no stored time there is nothing to catch up on, and the
  // countdown starts full.
  if (balls >= capacity || !Prefs::HasKey(Config::USER_OUT_TIME)) return {balls, interval};
  const int seconds_left = Prefs::GetInt(Config::INCRING_BALLS_TIME_SECOND_LEFT_NAME, interval);
  const std::int64_t away = std::int64_t{ServerNowTime::Instance().GetSeconds()} - Prefs::GetInt(Config::USER_OUT_TIME);
  // The clock stands before the stored time: no balls are added, and the countdown is kept within
  // 1 and the interval.
  if (away < 0) return {balls, std::clamp(seconds_left, 1, interval)};
  const FreeBalls came = FreeBallsAfter(away, seconds_left, interval);
  // Compared by the room left, since adding a very large number of new balls to the old could
  // overflow. With a capacity of 50, 45 balls and 7 new ones, the room is 5, so the result is 50
  // and a full countdown.
  if (came.balls >= capacity - balls) return {capacity, interval};
  return {balls + came.balls, came.seconds_left};
}

bool DeclinedRatingLately() {
  if (!Prefs::HasKey(Config::STORE_LAST_RATE_TIME_STAMPS_NAME)) return false;
  // The stored time is a float, so it is only good to about two minutes.
  const auto now = static_cast<float>(ServerNowTime::Instance().GetTimeStamp());
  return now - Prefs::GetFloat(Config::STORE_LAST_RATE_TIME_STAMPS_NAME) < static_cast<float>(Config::RATE_TIME_SPACE);
}

}  // namespace

// The first ball comes when seconds_left runs out, and the others one interval apart. With 100
// seconds away, 20 left and an interval of 30, 80 are overdue: 80 / 30 + 1 gives 3 balls, and 30 -
// 80 % 30 leaves 10 seconds. An absence of exactly seconds_left gives one ball and a full
// interval. The interval must be above zero.
FreeBalls FreeBallsAfter(std::int64_t away, std::int64_t seconds_left, int interval) {
  seconds_left = std::clamp<std::int64_t>(seconds_left, 0, interval);
  if (away < seconds_left) return {0, static_cast<int>(seconds_left - away)};
  const std::int64_t overdue = away - seconds_left;
  return {Saturate(overdue / interval + 1), interval - static_cast<int>(overdue % interval)};
}

// Find accepts only the assets entered here, so a new one has to be added to this list.
void TumbloAssetsCtrl::OnCreate() {
  for (const char* asset : {Config::COMMON_REWARD_Ball, Config::COMMON_REWARD_Token, Config::COMMON_REWARD_Cash,
                            Config::COMMON_REWARD_Tools}) {
    AssetsFests.try_emplace(asset);
  }
}

void TumbloAssetsCtrl::InitAssets(const PlayerInfo& playerInfo) {
  RemoveAllAeestsCalls();
  RefreshAssets(playerInfo);
  ASSETS_Tools =
      std::max(Prefs::GetInt(Config::CLIENT_FREE_TOOLS_TIMES_STORE_NAME), 0);  // as for the balls, a debt is none
  Prefs::SetInt(Config::CLIENT_FREE_TOOLS_TIMES_STORE_NAME, ASSETS_Tools);
  SetAssets(Config::COMMON_REWARD_Tools, ASSETS_Tools);
  // Needs the server's rules to be in place, and must read the store before SetAssets below writes
  // a new count and time over it.
  const FreeBalls balls = BallsAfterTimeAway(*Config::TumbloServerConfig);
  // The first board's countdown takes up from here.
  ValueSaveOnThemeChange::ADD_BALL_TIME_DOWN_Now =
      balls.balls < Config::TumbloServerConfig->baseBallCount ? static_cast<float>(balls.seconds_left) : -1;
  // Goes before the balls, because SetAssets stores the countdown along with their count.
  SetBallCountdown(balls.seconds_left);
  SetAssets(Config::COMMON_REWARD_Ball, balls.balls);
}

void TumbloAssetsCtrl::RefreshAssets(const PlayerInfo& playerInfo) {
  userInfo = playerInfo;
  SetAssets(Config::COMMON_REWARD_Token, playerInfo.token);
  SetAssets(Config::COMMON_REWARD_Cash, playerInfo.cash);
  ASSETS_Fruits = playerInfo.fruitData.ToCounts();
  GetNewTypeFruitsCalls.Emit(GetAllGetFruitsTypes());
}

TumbloAssetsCtrl::Asset& TumbloAssetsCtrl::Find(std::string_view asset) {
  // An unknown name throws instead of making a new entry, so a misspelt asset shows up at once.
  const auto entry = AssetsFests.find(asset);
  if (entry == AssetsFests.end()) throw std::invalid_argument(fmt::format("the wallet holds no \"{}\"", asset));
  return entry->second;
}

// The amount is given as a positive number and add picks the direction: 3 props less 1 leaves 2.
// Props are written to the settings store here, as balls are in SetAssets. Only additions can lead
// to the rating request.
void TumbloAssetsCtrl::AssetsChanges(std::string_view asset, int amount, bool add) {
  SetAssets(asset, Changed(GetAssets(asset), amount, add));
  if (asset == Config::COMMON_REWARD_Tools) Prefs::SetInt(Config::CLIENT_FREE_TOOLS_TIMES_STORE_NAME, GetAssets(asset));
  if (Config::CAN_RATE && add) RateScoreCheck(asset, amount);
}

// Parts of zero or less are passed over, so they neither call listeners nor count towards a rating
// request.
void TumbloAssetsCtrl::Grant(const ProduceReward& reward) {
  if (reward.ball > 0) AssetsChanges(Config::COMMON_REWARD_Ball, reward.ball, true);
  if (reward.token > 0) AssetsChanges(Config::COMMON_REWARD_Token, reward.token, true);
  if (reward.cash > 0) AssetsChanges(Config::COMMON_REWARD_Cash, reward.cash, true);
  if (reward.freePropsTimes > 0) AssetsChanges(Config::COMMON_REWARD_Tools, reward.freePropsTimes, true);
}

// The balls are the device's own record, and an app may be ended at any moment without another word: each change is
// stored in the frame in which it happens. The listeners come first, since the countdown starts among them.
void TumbloAssetsCtrl::SetAssets(std::string_view asset, int value) {
  Asset& entry = Find(asset);
  entry.amount = value;
  entry.changed.Emit(value);
  if (asset == Config::COMMON_REWARD_Ball) StoreBalls();
}

// The settings store writes all three in one go, or none of them.
void TumbloAssetsCtrl::StoreBalls() {
  Prefs::SetInt(Config::CLIENT_BALL_STORE_NAME, GetAssets(Config::COMMON_REWARD_Ball));
  Prefs::SetInt(Config::USER_OUT_TIME, ServerNowTime::Instance().GetSeconds());
  Prefs::SetInt(Config::INCRING_BALLS_TIME_SECOND_LEFT_NAME, ball_countdown_);
}

void TumbloAssetsCtrl::UserTools() {
  Find(Config::COMMON_REWARD_Tools).amount = Changed(ASSETS_Tools, 1, false);
  Log::Info("{}", ASSETS_Tools);
}

// The listener is called at once with the present amount, so a label is right before the first
// change.
void TumbloAssetsCtrl::RegistAeestsCalls(std::string_view asset, Listener listener) {
  Find(asset).changed.Add(listener);
  listener(GetAssets(asset));
}

void TumbloAssetsCtrl::RemoveAeestsCalls(std::string_view asset, const Listener& listener) {
  Find(asset).changed.Remove(listener);
}

void TumbloAssetsCtrl::RemoveAllAeestsCalls() {
  for (auto& [name, asset] : AssetsFests) asset.changed.Clear();
  GetNewTypeFruitsCalls.Clear();
}

// Tokens and cash must reach their limit in a single addition; other assets have none. The signal
// comes two seconds later, and not at all if the player declined lately.
void TumbloAssetsCtrl::RateScoreCheck(std::string_view asset, int amount) {
  if (asset == Config::COMMON_REWARD_Token && amount < Config::RATE_TOKENS_LIMIT) return;
  if (asset == Config::COMMON_REWARD_Cash && amount < Config::RATE_CASHS_LIMIT) return;
  if (!DeclinedRatingLately()) GameUtil::Delay(kRatingDelay, {this, [this] { rating_due.Emit(); }});
}

void TumbloAssetsCtrl::AssetsChanges(int fruitIndex, int amount, bool add) {
  int& count = ASSETS_Fruits.at(fruitIndex);
  // Only a kind that was at zero changes the number of kinds: going from 0 to 1 calls the
  // listeners, from 1 to 2 does not.
  const bool is_new_kind = add && count == 0;
  count = Changed(count, amount, add);
  if (is_new_kind) GetNewTypeFruitsCalls.Emit(GetAllGetFruitsTypes());
}

// Takes one fruit of each kind without looking at the counts, so the caller must make sure that
// all kinds are held; a kind at zero would go to -1.
void TumbloAssetsCtrl::FruitCashReduce() {
  for (int& count : ASSETS_Fruits) --count;
  GetNewTypeFruitsCalls.Emit(GetAllGetFruitsTypes());
}

int TumbloAssetsCtrl::GetAllGetFruitsTypes() const {
  return static_cast<int>(std::ranges::count_if(ASSETS_Fruits, [](int count) { return count > 0; }));
}

void TumbloAssetsCtrl::RegistAeestsCalls(Listener listener) {
  GetNewTypeFruitsCalls.Add(listener);
  listener(GetAllGetFruitsTypes());
}

// Goes through the names that GetServerFruitTypes builds until one matches. An unknown name is
// logged and read as index 0.
int TumbloAssetsCtrl::GetClientFruitTypesIndex(std::string_view unit) {
  for (int index = 0; index < Config::TOTAL_FRUITS_TYPES; ++index) {
    if (GetServerFruitTypes(index) == unit) return index;
  }
  Log::Warning("The server names an unknown fruit: {}", unit);
  return 0;
}

// The name is the common fruit name followed by the index, so index 3 ends in 3. An index out of
// range gives an empty name.
std::string TumbloAssetsCtrl::GetServerFruitTypes(int index) {
  if (index < 0 || index >= Config::TOTAL_FRUITS_TYPES) return "";
  return Config::COMMON_REWARD_Fruits + std::to_string(index);
}

}  // namespace tumblo
