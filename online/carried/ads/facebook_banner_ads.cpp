/*
 * Loads a banner through the shared rewarded-ad wrapper, replacing one of its handlers, and shows
 * it by the wrapper's own check.
 */
#include "online/carried/ads/facebook_banner_ads.h"

namespace tumblo {
namespace {

constexpr int kBannerHeight = 250;

}  // namespace

void FacebookBannerAds::LoadAds(const std::string& adUnitId) {
  platform = AdsPlatform::FacebookBanner;
  Dispose();
  RewardedVideoEvents events = Subscribe();
  // Replaces the failure handler that Subscribe filled in. This has to come before `events` is
  // moved into the new banner.
  events.load_failed = {this, [this](const std::string& id, const std::string& error) {
                          // First, as the listener may destroy the banner.
                          Dispose();
                          LoadFailed(platform, id, error, *this);
                        }};
  rewardedAd = FacebookNetwork::Instance().CreateBanner(adUnitId, kBannerHeight, std::move(events));
  rewardedAd->Load();
}

void FacebookBannerAds::ShowAds(const std::string& adUnitId) { ShowIfLoaded(adUnitId); }

}  // namespace tumblo
