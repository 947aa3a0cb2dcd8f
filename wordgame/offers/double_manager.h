// The two checks that every level passes: a video before it, and one for a gift after it.
#pragma once

#include "engine/core/callback.h"
#include "protocol/challenge.h"

namespace tumblo {

struct DoubleManager {
  // For both amounts of an answer: nothing was offered, and the caller keeps its own.
  static constexpr int kNoOffer = -1;

  // `checkCall` hears whether the level may start: at once, unless it asks for a video and one is loaded.
  static void BeforeGameCheckNeedSeeAds(const MapConfig& gameConfig, Callback<bool> checkCall);
  static void BeforeChallengeGameCheckNeedSeeAds(const OneDailyChallengeData& checkData, Callback<bool> checkCall);
  // `checkCall` hears the tokens and the cents to take, as soon as they are decided: after a video, as a gift is
  // picked, while the gifts are still being turned.
  static void OverGameCheckCanDouble(int addGold, int addCash, const MapConfig& nowMap, Callback<int, int> checkCall);
  // Runs `then` that many seconds after the offer's screen has gone, or after now when it is not showing.
  static void AfterOverGameOffer(float seconds, Action then);
};

}  // namespace tumblo
