#include "wordgame/offers/reward_video.h"

#include "online/ads/rewrad_video_ads_manager.h"
#include "online/events/log_event_manager.h"

namespace tumblo {

bool HasRewardVideo() { return RewradVideoAdsManager::GetInstance().GetAllLoadSuccessCount() > 0; }

bool ShowRewardVideo(Action watched) {
  RewradVideoAdsManager& ads = RewradVideoAdsManager::GetInstance();
  ads.AdsShowSuccessCall = {kNoOwner, [watched](const std::string& adsId) {
                              AdsReport(LogEventType::SeeRewardAds, adsId);
                              PlayZone::DoAdsLoad();
                              watched();
                            }};
  return ads.ShowRewardAds();
}

void AdsReport(const char* eventType, const std::string& adsId) {
  LogEventManager::Instance().SeeAdsEvent(eventType, adsId, {}, false);
}

}  // namespace tumblo
