#include "wordgame/offers/reward_video.h"

#include "online/ads/rewrad_video_ads_manager.h"
#include "online/events/log_event_manager.h"
#include "wordgame/tasks/tasks_manager.h"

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
  const auto count = [](const Outcome<>& reply) {
    if (reply.text.find("Success") != std::string::npos) TasksManager::Instance().RefreshData(TaskTypes::ad, 1);
  };
  LogEventManager::Instance().SeeAdsEvent(eventType, adsId, count, false);
}

}  // namespace tumblo
