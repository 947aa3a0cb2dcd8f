/*
 * Gives each event of the word game its payload and hands it to the queue in EventReporter. An
 * event carries its detail in one of three places: a plain value in the name, several values as
 * JSON text in the data object, or an ad's id in the placement. ReportDay and ReportObject cover
 * the day and the JSON cases. Except in SeeAdsEvent, each report waits for a full batch of six.
 */
#include "online/events/log_event_manager.h"

#include "online/clock/server_now_time.h"

namespace tumblo {

using Type = LogEventType;

void LogEventManager::UIShowEvent(std::string_view eventType, int level) {
  // The level travels as text, so level 12 arrives as the name "12".
  Report(eventType, {.name = std::to_string(level)});
}

void LogEventManager::AddOpenAppEvent() { ReportDay(Type::AppOpen); }

void LogEventManager::AddLoginEvent() { ReportDay(Type::Login); }

void LogEventManager::UserCheckInEvent() { ReportDay(Type::CheckIn); }

// A number goes into the name as text, since the name is the field the SDKs receive when there is
// no data object or placement.
void LogEventManager::AddUserWorthEvent(int userWorth) { Report(Type::UserWorth, {.name = std::to_string(userWorth)}); }

void LogEventManager::AddCumulativeChallengeToDays(int days) {
  Report(Type::Challenge_CumulativeToDays, {.name = std::to_string(days)});
}

void LogEventManager::AddGenderUp(int level) { Report(Type::Gender_UpLevel, {.name = std::to_string(level)}); }

// The analytics know this one under the challenge's name.
void LogEventManager::AddSelectGender(std::string_view gender) {
  Report(Type::Challenge_CumulativeToDays, {.name = gender});
}

void LogEventManager::AddDoExchangeEvent(std::string_view exchangeName) {
  Report(Type::DoExchange, {.name = exchangeName});
}

void LogEventManager::AddDoCashOutEvent(std::string_view cashName) { Report(Type::DoCashOut, {.name = cashName}); }

void LogEventManager::AddLevelInfoEvent(int level, Json status, int useTipsCount, int adsCount, int rightCount,
                                        int extraCount, int errorCount) {
  // The colons are part of those two keys.
  ReportObject(Type::LevelInfo, {{"level", level},
                                 {"status", std::move(status)},
                                 {"tipsCount:", useTipsCount},
                                 {"see_ads", adsCount},
                                 {"wordType_Right_count:", rightCount},
                                 {"wordType_Extra_count", extraCount},
                                 {"wordType_error_count", errorCount}});
}

// Passing level 12 a second time is reported as level 12 with first false; the caller has to know
// which pass it is.
void LogEventManager::AddPassLevelEvent(int level, bool firstPass) {
  ReportObject(Type::PassLevel, {{"level", level}, {"first", firstPass}});
}

// The type is a Json value, so a number stays a number in the object and a text stays a text.
void LogEventManager::GameSelectWordEvent(int level, std::string selectWord, Json wordType) {
  ReportObject(Type::GameSelectWords,
               {{"level", level}, {"word", std::move(selectWord)}, {"type", std::move(wordType)}});
}

void LogEventManager::AddCompleteTask(Json type, Json taskType, std::string today) {
  ReportObject(Type::TaskComplete,
               {{"today", std::move(today)}, {"type", std::move(type)}, {"taskType", std::move(taskType)}});
}

void LogEventManager::AddPassChallenge(std::string today, int star) {
  ReportObject(Type::PassChallenge, {{"today", std::move(today)}, {"star", star}});
}

void LogEventManager::AddAppsFlyerEvent(std::string callName, std::string callValue) {
  ReportObject(Type::AppsFlyer, {{"EventName", std::move(callName)}, {"Value", std::move(callValue)}});
}

void LogEventManager::AddPushEvent(std::string title, std::string body) {
  ReportObject(Type::Push, {{"title", std::move(title)}, {"body", std::move(body)}});
}

void LogEventManager::SeeAdsEvent(std::string_view eventType, std::string_view adsId, Done call, bool waitReport) {
  // The id must be set before WaitReport, which may send and clear the queue. Report is not used
  // here because it takes neither a callback nor a choice about waiting.
  CreatZorvelEvent(eventType).placementId = adsId;
  // With waitReport false even a single queued event goes out, along with whatever was waiting,
  // provided the SDKs are ready. If nothing is sent, the callback is not heard.
  WaitReport(waitReport, std::move(call));
}

void LogEventManager::AdsLoadSuccess(std::string_view placement_id) {
  Report(Type::AdsLoadSuccess, {.placementId = placement_id});
}

void LogEventManager::ReportDay(std::string_view eventType) {
  // The day comes from ServerNowTime, so it is the server's day once the server has answered and
  // the device's until then. Asking for it may itself start a time request.
  Report(eventType, {.name = ServerNowTime::Instance().GetToday()});
}

void LogEventManager::ReportObject(std::string_view eventType, Json::Object members) {
  // The object is turned into text here because the event stores text. ValueOf looks at the data
  // object first, so the outside SDKs receive this JSON as the event's value.
  Report(eventType, {.dataObject = Json(std::move(members)).Dump()});
}

}  // namespace tumblo
