/*
 * Plays a rewarded video for an offer and sees to what follows. The callback left on the shared
 * ads manager pays the offer, reports the video and asks for the next load, in an order that the
 * caller picks.
 */
#include "wordgame/offers/reward_video.h"

#include "online/ads/rewrad_video_ads_manager.h"
#include "online/events/log_event_manager.h"
#include "wordgame/tasks/tasks_manager.h"

namespace tumblo {

bool HasRewardVideo() { return RewradVideoAdsManager::GetInstance().GetAllLoadSuccessCount() > 0; }

bool ShowRewardVideo(Action watched, VideoReport report) {
  RewradVideoAdsManager& ads = RewradVideoAdsManager::GetInstance();
  // Set before the show call, and replaced by the next one, since the manager has one such slot.
  ads.AdsShowSuccessCall = {kNoOwner, [watched, report](const std::string& adsId) {
                              if (report == VideoReport::AfterWatched) watched();
                              AdsReport(LogEventType::SeeRewardAds, adsId);
                              PlayZone::DoAdsLoad();
                              if (report == VideoReport::BeforeWatched) watched();
                            }};
  return ads.ShowRewardAds();
}

void AdsReport(const char* eventType, const std::string& adsId) {
  // The task moves on by 1 only when the reply's text contains "Success".
  const auto count = [](const Outcome<>& reply) {
    if (reply.text.find("Success") != std::string::npos) TasksManager::Instance().RefreshData(TaskTypes::ad, 1);
  };
  LogEventManager::Instance().SeeAdsEvent(eventType, adsId, count, false);
}

}  // namespace tumblo
