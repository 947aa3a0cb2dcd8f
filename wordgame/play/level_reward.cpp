/*
 * Works out what a won level pays in tokens, cash and intelligence points. CheckRewardAndDouble
 * starts a routine that waits, sums the level's own reward and lets DoubleManager replace it
 * before the caller's callback gets the result.
 */
#include "wordgame/play/level_reward.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "framework/core/saturate.h"
#include "framework/sound/sound_manager.h"
#include "framework/timing/game_util.h"
#include "wordgame/offers/double_manager.h"

namespace tumblo {
namespace {

constexpr std::int64_t kMillisPerMinute = 60'000;

// The level is taken by value, because the routine goes on after its caller has returned.
Routine Celebrate(LevelPlay play, bool pays, Callback<Winnings> end) {
  co_await Seconds(1);
  SoundManager::inst().PlaySound("com", "Win");
  if (!pays) co_return end({});
  const Winnings own = GetMapReward(play);
  const auto offered = [own, end](int allGetGold, int allGetCash) {
    // One missing amount is enough to drop the whole offer and pay the level's own sum.
    const bool unchanged = allGetGold == DoubleManager::kNoOffer || allGetCash == DoubleManager::kNoOffer;
    end(unchanged ? own : Winnings{allGetGold, allGetCash});
  };
  DoubleManager::OverGameCheckCanDouble(own.addGold, own.addCash, play.mapConfig, {kNoOwner, offered});
}

}  // namespace

void Winnings::SetRewardData(std::string_view rewardUnit, int rewardNumber) {
  if (rewardUnit == "token") addGold = SaturatedSum(addGold, rewardNumber);
  if (rewardUnit == "cash") addCash = SaturatedSum(addCash, rewardNumber);
}

Winnings GetMapReward(const LevelPlay& play) {
  const MapReward& reward = play.mapConfig.reward;
  Winnings won;
  won.SetRewardData(reward.income.unit, reward.income.number);
  const GameGoldState per_word = play.mapConfig.standardWordReward.OrDefault();
  won.SetRewardData(per_word.unit, Saturate(per_word.number * std::ssize(play.extraWords)));
  // The number of hints used picks the entry: none used takes the first, and with three entries a
  // third hint already earns nothing.
  if (const std::size_t hints = play.counts.USETIP; hints < reward.cashIncomes.size()) {
    won.SetRewardData(reward.cashIncomes[hints].unit, reward.cashIncomes[hints].number);
  }
  return won;
}

int IntelligencePoints(const LevelPlay& play, float baseIntelligence, int luck) {
  // Rounds up to whole minutes; abs copes with a clock set back during play. Level 25 with 3 bonus
  // words has merit 5.5; 90 seconds count as 2 minutes, so pace is 5.5 / 3, cut to 1. With luck 1
  // and base 10 that gives 20 points.
  const std::int64_t minutes = (std::abs(play.passTime - play.startTime) + kMillisPerMinute - 1) / kMillisPerMinute;
  const float merit = static_cast<float>(play.mapConfig.level) / 10 + static_cast<float>(play.extraWords.size());
  const auto pace = static_cast<int>(merit / static_cast<float>(minutes + 1));
  const float points = baseIntelligence * static_cast<float>(luck + pace);
  // The base comes from the server, and a huge one must not wrap round into a loss.
  return static_cast<int>(std::clamp<double>(points, INT32_MIN, INT32_MAX));
}

void CheckRewardAndDouble(const LevelPlay& play, bool pays, Callback<Winnings> end) {
  GameUtil::startCoroutine(Celebrate(play, pays, std::move(end)));
}

}  // namespace tumblo
