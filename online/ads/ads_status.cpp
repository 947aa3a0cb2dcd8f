/*
 * Judges by counts and elapsed time whether a placement may be asked for a video, and whether a
 * waterfall still waits for its answer.
 */
#include "online/ads/ads_status.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace tumblo {

void Moment::Stamp() { millis_ = WallClock::UtcMillis(); }

// A moment never stamped is within nothing, so an unstamped time holds no load back. The bound is
// exclusive: for 5000, 4999 ms passed gives true and 5000 gives false.
bool Moment::IsWithin(std::int64_t millis) const {
  if (!millis_) return false;
  const std::int64_t passed = WallClock::UtcMillis() - *millis_;
  return passed >= 0 && passed < millis;
}

bool AdsStatus::MayLoad() const {
  return LoadSuccessCount < adsConfig.cache_count && !LoadTime.IsWithin(adsConfig.request_interval_ms) &&
         !LoadErrorTime.IsWithin(adsConfig.request_error_wait_ms);
}

bool GroupAdsStatus::IsWaiting() const {
  // The limit's own millisecond still counts as waiting.
  return LOADING && LoadTime.IsWithin(Group_OUTTIME_SECOND * 1000 + 1);
}

bool GroupAdsStatus::ContainsAdsId(const std::string& adId) const { return std::ranges::count(groupAds, adId) > 0; }

void GroupAdsStatus::ResetGroupLoad() {
  LOADING = false;
  GroupLoadIndex = 0;
}

}  // namespace tumblo
