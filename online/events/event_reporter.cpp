/*
 * Collects events in a queue and passes them on in batches. Report creates an event, fills it in
 * and calls WaitReport, which goes on to LogEvent only when both SDKs are ready. LogEvent copies
 * the queue, empties it, starts the frame-by-frame hand-over to the SDKs and sends the same batch
 * to the server. The two ways out are independent, so a failed request does not hold back the
 * SDKs.
 */
#include "online/events/event_reporter.h"

#include "framework/timing/game_util.h"
#include "online/analytics/analytics_sdk.h"
#include "online/analytics/social_sdk.h"
#include "online/clock/server_now_time.h"
#include "platform/social_service.h"

namespace tumblo {
namespace {

// An SDK that never starts must not make the queue grow for the whole run. The oldest events give way.
constexpr std::size_t kLongestQueue = 500;

bool SdksAreReady() {
  return SocialService::Instance().IsInitialized() &&
         AnalyticsSDK::GetInstance().AnalyticsStatus == AnalyticsService::kAvailable;
}

// The outside SDKs take one value with an event.
const std::string& ValueOf(const ZorvelEvent& event) {
  // The order matters when several are set: the data object wins over the placement, and the
  // placement over the name. With none of them the day is sent.
  for (const OptionalText* text : {&event.dataObject, &event.placementId, &event.name}) {
    if (!text->IsNull()) return text->Str();
  }
  return event.today.Str();
}

}  // namespace

ZorvelEvent& EventReporter::CreatZorvelEvent(std::string_view eventType) {
  // Room is made before the new event goes in, so the queue never holds more than 500.
  if (EventPool.size() == kLongestQueue) EventPool.pop_front();
  // Read once, so that both timestamps of the event are equal.
  const std::int64_t now = ServerNowTime::Instance().GetTimeStamp();
  const CommonParam& common = PlayZone::BaseParam;
  return EventPool.emplace_back(ZorvelEvent{
      .userTimestamp = now,
      .serverTimestamp = now,
      .eventType = eventType,
      .today = ServerNowTime::Instance().GetToday(),
      .uid = common.uid,
      .appVersion = common.appVersion,
      .platform = common.platform,
      .country = common.country,
      .language = common.language,
      .deviceId = common.deviceId,
      .accessType = common.accessType,
      .phone = common.phone,
      .system = common.system,
      .appName = appName,
  });
}

void EventReporter::UIShowEvent(std::string_view eventType, OptionalText describe) {
  Report(eventType, {.name = std::move(describe)});
}

void EventReporter::UIActionEvent(std::string_view eventType, OptionalText describe) {
  Report(eventType, {.name = std::move(describe)});
}

void EventReporter::Report(std::string_view eventType, Details details) {
  ZorvelEvent& event = CreatZorvelEvent(eventType);
  event.name = std::move(details.name);
  event.placementId = std::move(details.placementId);
  event.dataObject = std::move(details.dataObject);
  // This comes last because it may send and clear the queue, after which the reference to the
  // event is dead.
  WaitReport();
}

void EventReporter::WaitReport(bool wait, Done call) {
  // When the SDKs are not ready the events stay queued and the callback is dropped without being
  // called.
  if (SdksAreReady()) LogEvent(wait, std::move(call));
}

void EventReporter::LogEvent(bool wait, Done call) {
  // With a batch size of 6, five events wait and the sixth sends them all. The callback is dropped
  // here too.
  if (wait && EventPool.size() < MaxEvent) return;
  const EventBody eventBody{.events = {EventPool.begin(), EventPool.end()}};
  EventPool.clear();
  GameUtil::startCoroutine(ReportToSDK(eventBody.events));
  Request<>("/event/report", eventBody).Send(std::move(call));
}

// The list is taken by value because the routine runs on over later frames, when LogEvent and its
// local batch are gone.
Routine EventReporter::ReportToSDK(std::vector<ZorvelEvent> list) {
  for (const ZorvelEvent& event : list) {
    co_await EndOfFrame();
    Forward(event.eventType, ValueOf(event));
  }
}

void EventReporter::Forward(const std::string& eventType, const std::string& value) {
  AnalyticsSDK::GetInstance().LogEvent(eventType, value);
  SocialSDK::GetInstance().LogAppEvent(eventType, value);
}

}  // namespace tumblo
