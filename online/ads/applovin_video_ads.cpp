/*
 * Passes loads and shows on to the AppLovin network and turns its event texts into signals. The
 * zone of the latest load or show is remembered, and the signals raised by events carry it. The
 * component must have awoken before anyone uses Instance(), and InitSDK must run before events can
 * arrive.
 */
#include "online/ads/applovin_video_ads.h"

#include "engine/scene/node.h"
#include "framework/config/game_config.h"
#include "platform/ad_networks.h"

namespace tumblo {

TEMPLATE_COMPONENT(ApplovinVideoAds);

void ApplovinVideoAds::OnAwake() {
  instance_ = this;
  Object().KeepAcrossScenes();
}

void ApplovinVideoAds::InitSDK() {
  AppLovinNetwork& network = AppLovinNetwork::Instance();
  network.Initialize(GameConfig::APPLOVIN_KEY);
  network.SetListener({this, &ApplovinVideoAds::onAppLovinEventReceived});
  network.SetUserName("demo_user");
}

void ApplovinVideoAds::LoadAds(const std::string& zoneId) {
  loadingAdsId = zoneId;
  AppLovinNetwork::Instance().Load(zoneId);
}

bool ApplovinVideoAds::IsAvailable(const std::string& zoneId) const {
  return AppLovinNetwork::Instance().IsReady(zoneId);
}

void ApplovinVideoAds::ShowAds(const std::string& zoneId) {
  // Remembered before the network is asked, so that an event raised during the call already finds
  // the right zone.
  loadingAdsId = zoneId;
  if (IsAvailable(zoneId)) {
    AppLovinNetwork::Instance().Show(zoneId);
  } else {
    ShowFailed.Emit(zoneId);
  }
}

void ApplovinVideoAds::onAppLovinEventReceived(const std::string& ev) {
  // The words are looked for anywhere in the text, and the first match wins: a text with both the
  // rewarded and the loaded word counts as a reward. An event with none of the three is ignored.
  const auto says = [&ev](const char* word) { return ev.find(word) != std::string::npos; };
  // A copy, since a listener may start the next load.
  const std::string zone = loadingAdsId;
  if (says(AppLovinNetwork::kRewarded)) {
    ShowSuccess.Emit(zone);
  } else if (says(AppLovinNetwork::kLoaded)) {
    LoadSuccess.Emit(zone);
  } else if (says(AppLovinNetwork::kLoadFailed)) {
    LoadFailed.Emit(zone);
  }
}

}  // namespace tumblo
