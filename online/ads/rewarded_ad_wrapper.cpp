/*
 * Wraps one video object of the Facebook or Admob network. LoadAds sets the platform, creates the
 * video with the callbacks from Subscribe and starts the load; the answers then come out through
 * the callbacks of AdSDK.
 */
#include "online/ads/rewarded_ad_wrapper.h"

namespace tumblo {

// The callbacks handed to the SDK name subscription_ as their owner, so it goes first and no event
// reaches the wrapper while the video is destroyed.
void RewardedAdWrapper::Dispose() {
  isLoaded = false;
  subscription_.reset();
  rewardedAd.reset();
}

RewardedVideoEvents RewardedAdWrapper::Subscribe() {
  using Text = const std::string&;
  subscription_ = std::make_unique<Tracked>();
  const Tracked* owner = subscription_.get();
  // The flag is set before the callback, since the listener may show the video at once or destroy
  // the wrapper; no member is touched afterwards.
  const auto loaded = [this](Text id) {
    isLoaded = true;
    LoadSuccess(platform, id, *this);
  };
  return {
      .loaded = {owner, loaded},
      .load_failed = {owner, [this](Text id, Text error) { LoadFailed(platform, id, error, *this); }},
      .rewarded = {owner, [this](Text id) { ShowSuccess(platform, id, *this); }},
      .show_failed = {owner, [this](Text id, Text error) { ShowFailed(platform, id + "error-->" + error, *this); }},
      .closed = {owner, [this](Text) { Closed(*this); }},
  };
}

void FacebookVideoAds::LoadAds(const std::string& adUnitId) {
  platform = AdsPlatform::Facebook;
  rewardedAd = FacebookNetwork::Instance().CreateRewardedAd(adUnitId, Subscribe());
  rewardedAd->Load();
}

void FacebookVideoAds::ShowAds(const std::string& adUnitId) { ShowIfLoaded(adUnitId); }

void RewardedAdWrapper::ShowIfLoaded(const std::string& adUnitId) {
  if (isLoaded) {
    rewardedAd->Show();
  } else {
    ShowFailed(platform, adUnitId + "error:NoLoaded", *this);
  }
}

void AdmobVideoAds::LoadAds(const std::string& adUnitId) {
  platform = AdsPlatform::Admob;
  rewardedAd = AdmobNetwork::Instance().CreateRewardedAd(adUnitId, Subscribe());
  rewardedAd->Load();
}

// Unlike the Facebook wrapper, this one asks the video itself and stays silent when it is not
// ready, so callers check IsAvailable first.
void AdmobVideoAds::ShowAds(const std::string&) {
  if (IsAvailable()) rewardedAd->Show();
}

}  // namespace tumblo
