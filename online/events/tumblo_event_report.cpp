/*
 * Names what happens in the game as analytics events and mirrors what is forwarded to the
 * attribution service. The public reporting methods make one Report call each, choosing the event
 * type and putting their values into its name, placementId and dataObject fields. Forward replaces
 * the base class's step of that name: it runs the base's first, then translates the event name
 * through the configured tokens and sends it on. The methods keep no state here and give no result
 * back to the game.
 */
#include "online/events/tumblo_event_report.h"

#include "framework/config/game_config.h"
#include "online/analytics/attribution_event_report.h"
#include "online/clock/server_now_time.h"
#include "online/events/log_event_type.h"

namespace tumblo {

using Type = TumbloEventType;

std::string TumbloEventReport::ChangeAttribution_Code(std::string_view eventType) {
  const auto& attribution_Code = GameConfig::settings.attribution.event_tokens;
  const auto entry = attribution_Code.find(std::string(eventType));
  return entry == attribution_Code.end() ? std::string(eventType) : entry->second;
}

void TumbloEventReport::Forward(const std::string& eventType, const std::string& value) {
  // Named with its class, because a plain call would be virtual and come back here without end.
  EventReporter::Forward(eventType, value);
  const std::string token = ChangeAttribution_Code(eventType);
  // An entry with an empty token keeps its event from the attribution service; an event with no
  // entry still goes there, under its own name.
  if (!token.empty()) AttributionEventReport::GetInstance().NormalEvent(token, value);
}

void TumbloEventReport::AddOpenAppEvent() {
  Report(Type::Event_AppOpen, {.name = ServerNowTime::Instance().GetToday()});
}

void TumbloEventReport::btnClikPush() { Report(LogEventType::Event_Android_ClickPush); }

void TumbloEventReport::btnClickRefresh() { Report(LogEventType::Event_Android_ClickRefresh); }

void TumbloEventReport::AddPushEvent(std::string_view title, std::string_view body) {
  // Built as JSON rather than joined by hand, so that quotes or line breaks in the title or body
  // are escaped in the dumped text.
  const Json push(Json::Object{{"title", std::string(title)}, {"body", std::string(body)}});
  Report(Type::Event_ReceivePush, {.dataObject = push.Dump()});
}

void TumbloEventReport::AddAttributionEvent(std::string_view data) { Report(Type::Event_Attribution, {.name = data}); }

void TumbloEventReport::AddPaySuccess(std::string_view skuId, std::string_view purchaeReceipt) {
  Report(Type::Event_PaySucceed, {.name = skuId, .dataObject = purchaeReceipt});
}

void TumbloEventReport::AddAdsLoadInfo(std::string_view adsGroup, std::string_view adsId) {
  Report(Type::Event_AdsLoad, {.name = adsGroup, .placementId = adsId});
}

void TumbloEventReport::AdsLoadSuccess(std::string_view placement_id) {
  Report(Type::Event_AdsLoadSuccess, {.placementId = placement_id});
}

void TumbloEventReport::SeeAdsEvent(std::string_view eventType, std::string_view adsId) {
  Report(eventType, {.placementId = adsId});
}

void TumbloEventReport::AddAdsAddBallsSuccess(std::string_view adsId) {
  Report(Type::Event_AdsAddBallsSuccess, {.placementId = adsId});
}

void TumbloEventReport::AddAdsAddBallsFailed() { Report(Type::Event_AdsAddBallsFailed); }

void TumbloEventReport::AddAdsUseToolsSuccess(std::string_view toolType, std::string_view adsId) {
  Report(Type::Event_AdsUseToolsSuccess, {.name = toolType, .placementId = adsId});
}

void TumbloEventReport::AddAdsUseToolsFailed(std::string_view toolType) {
  Report(Type::Event_AdsUseToolsFailed, {.name = toolType});
}

void TumbloEventReport::AddSlotsGameEvent(int slotsResult) {
  // The temporary string lives until the whole statement ends, so it is still there while Report
  // runs.
  Report(Type::Event_SlotGames, {.name = std::to_string(slotsResult)});
}

void TumbloEventReport::Slots_ShowUI() { Report(Type::Event_ShowSlotsUI); }

void TumbloEventReport::AddDoExchangeEvent(std::string_view exchangeName) {
  Report(Type::Event_DoExchange, {.name = exchangeName});
}

void TumbloEventReport::AddDoCashOutEvent(std::string_view cashName) {
  Report(Type::Event_DoCashOut, {.name = cashName});
}

}  // namespace tumblo
