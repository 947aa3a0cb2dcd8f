/*
 * Counts each player's fruits by kind in one table and trades a full set for cash. FruitsOf reads
 * the counts, Add raises them and RedeemSet lowers them. PickFruit only chooses what to offer; the
 * fruit is counted once GiveFruit is called for it.
 */
#include "server/features/fruits.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/core/game_content.h"
#include "server/features/features.h"

namespace tumblo::server {
namespace {

constexpr int kKinds = UserFruitData::kKinds;
// The app merges the reports of fruits of one kind that wait while the server is away, so one may bring a day's.
constexpr int kMostAtOnce = 1'000'000;

void Add(Call& call, int kind, int count) {
  // If the row exists, excluded.count is the count that was to be inserted: 3 held and 2 given
  // make 5.
  call.db.Run("INSERT INTO fruits VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET count = count + excluded.count",
              call.player.uid, kind, count);
}

int KindsHeld(const UserFruitData::Counts& held) {
  return static_cast<int>(std::ranges::count_if(held, [](int count) { return count > 0; }));
}

PlayerInfo RedeemSet(Call& call, const Common&) {
  if (KindsHeld(FruitsOf(call)) < kKinds) throw Refusal("Collect one of every fruit first.");
  // The check above ensures that every kind has a row of at least 1, so none drops below 0. Counts
  // of 1 and 3 become 0 and 2.
  call.db.Run("UPDATE fruits SET count = count - 1 WHERE uid = ?", call.player.uid);
  call.Earn(kCash, call.content.ball_drop.fruit_set_worth);
  return call.DescribePlayer();
}

void DescribeFruits(Call& call, PlayerInfo& info) {
  const UserFruitData::Counts held = FruitsOf(call);
  info.fruitData = UserFruitData::FromCounts(held, call.player.uid);
  info.obtainedFruitNum = KindsHeld(held);
  info.totalFruitNum = kKinds;
}

void GiveStartingFruits(Call& call) {
  const std::vector<int>& counts = call.content.starting_wallet.fruits;
  // A list that is too short leaves the remaining kinds without a row, and entries past the last
  // kind are ignored.
  for (int kind = 0; kind < kKinds && kind < std::ssize(counts); ++kind) Add(call, kind, counts[kind]);
}

}  // namespace

UserFruitData::Counts FruitsOf(Call& call) {
  UserFruitData::Counts held{};
  for (const auto& [kind, count] :
       call.db.Rows<int, int>("SELECT kind, count FROM fruits WHERE uid = ?", call.player.uid)) {
    // Kinds without a row keep the 0 they started with, and at() throws on a kind outside the
    // array.
    held.at(kind) = count;
  }
  return held;
}

void GiveFruit(Call& call, const GameGoldState& fruit) {
  int kind = 0;
  while (kind < kKinds && fruit.unit != FruitUnit(kind)) ++kind;
  // A unit that matches no fruit leaves the search at kKinds and is refused here.
  RequireWellFormed(kind < kKinds && fruit.number > 0 && fruit.number <= kMostAtOnce);
  Add(call, kind, fruit.number);
}

int PickFruit(const Call& call, const UserFruitData::Counts& held, Dice& dice) {
  std::vector<int> missing;
  for (int kind = 0; kind < kKinds; ++kind) {
    if (held[kind] == 0) missing.push_back(kind);
  }
  // With only fruit3 and fruit7 missing, a hit picks one of those two, while a miss draws from all
  // kinds, held or not. With nothing missing, the percentage is not rolled at all.
  const bool helps = !missing.empty() && dice.Percent(call.content.ball_drop.missing_fruit_percent);
  return helps ? dice.OneOf(missing) : dice.Below(kKinds);
}

std::string FruitUnit(int kind) { return fmt::format("fruit{}", kind); }

void AddFruits(Api& api) {
  api.Tables("CREATE TABLE IF NOT EXISTS fruits (uid INTEGER, kind INTEGER, count INTEGER, PRIMARY KEY (uid, kind))");
  api.Post("/redeem/fruitDeal", RedeemSet);
  api.OnNewPlayer(GiveStartingFruits);
  api.OnPlayerInfo(DescribeFruits);
  api.OnStartData([](Call& call, BaseData& data) { data.fruitCashWorth = call.content.ball_drop.fruit_set_worth; });
}

}  // namespace tumblo::server
