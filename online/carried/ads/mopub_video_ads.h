// A wrapper of the "mopub" network that works without the mediation, and that network's ad units.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "framework/config/game_config.h"
#include "framework/core/singleton.h"

namespace tumblo {

struct AdsUnitIds {
  static std::vector<std::string> Banners() { return {GameConfig::settings.ads.mopub_android_banner_unit}; }
  static std::vector<std::string> Interstitials() { return {GameConfig::settings.ads.mopub_android_interstitial_unit}; }
  static std::vector<std::string> RewardedVideos() { return {GameConfig::MOPUB_ANDROID_AD_UNITID}; }
};

class MopubVideoAds : public Singleton<MopubVideoAds> {
 public:
  static MopubVideoAds& GetInstance() { return Instance(); }

  Callback<const std::string&> on_debug_text;
  Action OnRewardedVideoLoadSuccess;
  Action OnRewardedVideoLoadFailed;
  Action OnRewardedVideoPlayFailed;
  Action OnRewardedVideoClose;

  // Once the SDK has started. From then on its notifications come here.
  void MopubInitOK();
  void MopubLoadVideo(const std::string& id);
  // The first that has loaded, if there is one.
  void MopubShowVideo();

 private:
  void Note(const std::string& id, bool loaded, const Action& listener, const std::string& text);

  std::map<std::string, bool> LoadSuccessAds;
};

}  // namespace tumblo
