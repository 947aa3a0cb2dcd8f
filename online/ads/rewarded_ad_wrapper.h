// The wrappers of the two networks whose videos are objects.
#pragma once

#include <memory>
#include <string>

#include "online/ads/ad_sdk.h"
#include "platform/ad_networks.h"

namespace tumblo {

class RewardedAdWrapper : public AdSDK {
 public:
  bool IsAvailable() const override { return rewardedAd && rewardedAd->IsReady(); }
  // Lets go of the video; nothing more is heard of it.
  void Dispose() override;

 protected:
  // The SDK's events, turned into the wrapper's callbacks.
  RewardedVideoEvents Subscribe();
  // Reports a failure when it has not loaded.
  void ShowIfLoaded(const std::string& adUnitId);

  std::unique_ptr<RewardedAd> rewardedAd;
  bool isLoaded = false;

 private:
  std::unique_ptr<Tracked> subscription_;
};

class FacebookVideoAds final : public RewardedAdWrapper {
 public:
  void LoadAds(const std::string& adUnitId) override;
  void ShowAds(const std::string& adUnitId) override;
};

class AdmobVideoAds final : public RewardedAdWrapper {
 public:
  void LoadAds(const std::string& adUnitId) override;
  void ShowAds(const std::string& adUnitId) override;
};

}  // namespace tumblo
