/*
 * Decides whether a level gets a video offer and, if so, hands the caller's callback to
 * DoubleVideo. Without an offer the callback runs at once, before the check returns, so callers
 * must be ready for that.
 */
#include "wordgame/offers/double_manager.h"

#include "framework/timing/game_util.h"
#include "wordgame/offers/double_video.h"
#include "wordgame/offers/reward_video.h"

namespace tumblo {

void DoubleManager::BeforeGameCheckNeedSeeAds(const MapConfig& gameConfig, Callback<bool> checkCall) {
  if (!gameConfig.viewAdsFirst || !HasRewardVideo()) return checkCall(true);
  ShowScreen<DoubleVideo>()->BeforeSeeAds(std::move(checkCall));
}

void DoubleManager::BeforeChallengeGameCheckNeedSeeAds(const OneDailyChallengeData& checkData,
                                                       Callback<bool> checkCall) {
  BeforeGameCheckNeedSeeAds(checkData.question.OrDefault(), std::move(checkCall));
}

void DoubleManager::OverGameCheckCanDouble(int addGold, int addCash, const MapConfig& nowMap,
                                           Callback<int, int> checkCall) {
  // Without gifts, the video would earn nothing.
  if (!nowMap.viewAdsDouble || nowMap.extraRewards.empty() || !HasRewardVideo()) return checkCall(kNoOffer, kNoOffer);
  ShowScreen<DoubleVideo>()->ShowOverGame(addGold, addCash, nowMap, std::move(checkCall));
}

namespace {

// The parameters are taken by value because the routine outlives the call that starts it. The
// seconds count from the screen's going: an offer closed after 10 seconds with a delay of 2 runs
// `then` at about 12.
Routine WaitForTheOffer(float seconds, Action then) {
  co_await Until([] { return !IsScreenShowing<DoubleVideo>(); });
  co_await Seconds(seconds);
  then();
}

}  // namespace

void DoubleManager::AfterOverGameOffer(float seconds, Action then) {
  GameUtil::startCoroutine(WaitForTheOffer(seconds, std::move(then)));
}

}  // namespace tumblo
