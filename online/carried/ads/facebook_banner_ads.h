// A rectangular banner of the "facebook" network, in the middle of the screen.
#pragma once

#include "online/ads/rewarded_ad_wrapper.h"

namespace tumblo {

class FacebookBannerAds final : public RewardedAdWrapper {
 public:
  void LoadAds(const std::string& adUnitId) override;
  void ShowAds(const std::string& adUnitId) override;
};

}  // namespace tumblo
