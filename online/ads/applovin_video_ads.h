// The wrapper of the "applovin" network: a component of the first scene, which lives for the whole run.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tumblo {

class ApplovinVideoAds : public Component {
 public:
  static Ref<ApplovinVideoAds> Instance() { return instance_; }

  // The SDK does not say which zone it means, so each names that of the latest load or show.
  Signal<const std::string&> LoadSuccess;
  Signal<const std::string&> LoadFailed;
  Signal<const std::string&> ShowSuccess;
  Signal<const std::string&> ShowFailed;

  void InitSDK();
  void LoadAds(const std::string& zoneId);
  bool IsAvailable(const std::string& zoneId) const;
  void ShowAds(const std::string& zoneId);

 private:
  void OnAwake() override;
  void onAppLovinEventReceived(const std::string& ev);

  static inline Ref<ApplovinVideoAds> instance_;

  std::string loadingAdsId;
};

}  // namespace tumblo
