// The components of the first scene that start two of the ad networks, and tell the mediation when they are ready.
#include "engine/scene/node.h"
#include "framework/config/game_config.h"
#include "online/ads/rewrad_video_ads_manager.h"
#include "platform/ad_networks.h"

namespace tumblo {
namespace {

class AdmobStarter : public Component {
  void OnAwake() override { Object().KeepAcrossScenes(); }
  void OnStart() override {
    AdmobNetwork::Instance().Initialize(
        {&RewradVideoAdsManager::GetInstance(), &RewradVideoAdsManager::AddAdmobCallBack});
  }
};

class MopubStarter : public Component {
  void OnStart() override {
    MopubNetwork& network = MopubNetwork::Instance();
    if (network.IsInitialized()) return;
    network.Initialize(GameConfig::MOPUB_ANDROID_AD_UNITID,
                       {&RewradVideoAdsManager::GetInstance(), &RewradVideoAdsManager::AddMopubCallBack});
  }
};

TEMPLATE_COMPONENT(AdmobStarter);
TEMPLATE_COMPONENT(MopubStarter);

}  // namespace
}  // namespace tumblo
