// The reporter of the word game.
#pragma once

#include <string_view>

#include "framework/core/singleton.h"
#include "online/events/event_reporter.h"
#include "online/events/log_event_type.h"

namespace tumblo {

class LogEventManager : public Singleton<LogEventManager>, public EventReporter {
 public:
  LogEventManager() : EventReporter(PlayZone::AppName, 6) {}

  using EventReporter::UIShowEvent;
  void UIShowEvent(std::string_view eventType, int level);

  void AddOpenAppEvent();
  void AddLoginEvent();
  void UserCheckInEvent();
  void AddUserWorthEvent(int userWorth);
  void AddCumulativeChallengeToDays(int days);
  void AddGenderUp(int level);
  void AddSelectGender(std::string_view gender);
  void AddDoExchangeEvent(std::string_view exchangeName);
  void AddDoCashOutEvent(std::string_view cashName);

  // A Json parameter takes a number or a text.
  void AddLevelInfoEvent(int level, Json status, int useTipsCount, int adsCount, int rightCount, int extraCount,
                         int errorCount);
  void AddPassLevelEvent(int level, bool firstPass);
  void GameSelectWordEvent(int level, std::string selectWord, Json wordType);
  void AddCompleteTask(Json type, Json taskType, std::string today);
  void AddPassChallenge(std::string today, int star);
  void AddAppsFlyerEvent(std::string callName, std::string callValue);
  void AddPushEvent(std::string title, std::string body);

  // Without `waitReport` the queue goes at once, however short. `call` hears the reply, if this sends the queue.
  void SeeAdsEvent(std::string_view eventType, std::string_view adsId, Done call = {}, bool waitReport = true);
  void AdsLoadSuccess(std::string_view placement_id);

 private:
  void ReportDay(std::string_view eventType);
  void ReportObject(std::string_view eventType, Json::Object members);
};

}  // namespace tumblo
