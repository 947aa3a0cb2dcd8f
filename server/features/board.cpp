// The board's game data: its numbers, and the next batch of bucket rewards and props.
#include <algorithm>

#include "server/core/api.h"
#include "server/core/game_content.h"
#include "server/features/features.h"
#include "server/features/fruits.h"

namespace tumblo::server {
namespace {

// The first rewards of a batch fill the buckets from the left, and most balls land near the middle.
constexpr int kMiddleBucket = 2;

bool IsFruit(const BottleRewardData& reward) { return reward.type == "fruit"; }

// Dealing a whole deck, rather than drawing each reward by its odds, keeps every kind in rotation.
TumbloBaseData DealBatch(Call& call) {
  Dice dice = call.DiceFor("batch", call.Tally("batch"));
  TumbloBaseData data = call.content.ball_drop.board;
  dice.Shuffle(data.bottles);
  dice.Shuffle(data.gamePropsList);

  UserFruitData::Counts held = FruitsOf(call);
  const auto first_fruit = std::ranges::find_if(data.bottles, IsFruit);
  if (held == UserFruitData::Counts{} && first_fruit != data.bottles.end() &&
      std::ssize(data.bottles) > kMiddleBucket) {
    std::swap(*first_fruit, data.bottles[kMiddleBucket]);
  }
  for (BottleRewardData& reward : data.bottles) {
    if (!IsFruit(reward) || !reward.measure.unit.IsEmpty()) continue;
    const int kind = PickFruit(call, held, dice);
    reward.measure.unit = FruitUnit(kind);
    ++held[kind];
  }
  return data;
}

TumbloConfigData GameData(Call& call, const Common&) {
  return {.tumbloBaseData = DealBatch(call), .userBaseInfo = call.DescribePlayer()};
}

}  // namespace

void AddBoard(Api& api) {
  api.Post("/ball/gameData", GameData);
  api.OnStartData([](Call& call, BaseData& data) { data.tumbloBaseData = DealBatch(call); });
}

}  // namespace tumblo::server
