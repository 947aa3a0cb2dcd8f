// What the mediation knows of one placement, and of one waterfall of placements.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "protocol/ads.h"

namespace tumblo {

// When something last happened, by the device's clock.
class Moment {
 public:
  void Stamp();
  // Whether less than that has passed since. Never so after the clock was set back, which would stop all loading.
  bool IsWithin(std::int64_t millis) const;

 private:
  std::optional<std::int64_t> millis_;
};

struct AdsStatus {
  AdsConfig adsConfig;
  int LoadSuccessCount = 0;
  Moment LoadTime;
  Moment LoadErrorTime;

  const std::string& Id() const { return adsConfig.placement_id; }
  // It has room for another video, and was neither asked nor in trouble too recently.
  bool MayLoad() const;
};

struct GroupAdsStatus {
  static constexpr int Group_OUTTIME_SECOND = 120;

  std::string name;
  std::vector<std::string> groupAds;
  // The placements that hold a video.
  std::set<std::string> groupSuccessAds;
  int GroupLoadIndex = 0;
  bool LOADING = false;
  Moment LoadTime;

  // A load has had no answer yet, and may still get one.
  bool IsWaiting() const;
  int GroupCount() const { return static_cast<int>(groupAds.size()); }
  bool IsLoadIndexMax() const { return GroupCount() == GroupLoadIndex + 1; }
  void RefreshLoadIndex() { GroupLoadIndex = (GroupLoadIndex + 1) % GroupCount(); }
  bool ContainsAdsId(const std::string& adId) const;
  // Stops waiting, and starts again at the top.
  void ResetGroupLoad();

  bool SuccessAdsContainsAd(const std::string& adId) const { return groupSuccessAds.contains(adId); }
  int GetAllSuccessAdsCountNow() const { return static_cast<int>(groupSuccessAds.size()); }
  void AddAdToSuccessAds(const std::string& adId) { groupSuccessAds.insert(adId); }
  void RemoveAdFromSuccessAds(const std::string& adId) { groupSuccessAds.erase(adId); }
};

}  // namespace tumblo
