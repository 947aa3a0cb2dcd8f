/*
 * Launches the attribution service when the component awakes and passes on each attribution it
 * reports. The template's attributes have to be in config_ before Launch takes it. The callback
 * stores the record as JSON text in a static member, and SetSendData sends that text to the game
 * server and to the event report.
 */
#include "online/analytics/attribution_sdk.h"

#include "engine/scene/attributes.h"
#include "engine/scene/node.h"
#include "framework/config/game_config.h"
#include "online/events/tumblo_event_report.h"
#include "online/login/login_helper.h"

namespace tumblo {
namespace {

// An absent field becomes a JSON null, so the record has the same eight keys for every
// attribution.
Json TextOrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

}  // namespace

TEMPLATE_COMPONENT(AttributionSDK);

void AttributionSDK::Configure(const Attributes& attributes) {
  attributes.Read("send-in-background", config_.send_in_background);
  attributes.Read("event-buffering", config_.event_buffering);
  attributes.Read("launch-deferred-deep-link", config_.launch_deferred_deep_link);
}

void AttributionSDK::OnAwake() {
  // The callback below is bound to this component, and an attribution may arrive after the first
  // scene has gone.
  Object().KeepAcrossScenes();
  config_.app_token = GameConfig::ATTRIBUTION_ANDROID_KEY;
  AttributionService::Instance().Launch(config_, {this, &AttributionSDK::AttributionChangedCallback});
}

void AttributionSDK::AttributionChangedCallback(const Attribution& attribution) {
  const Json record = Json::Object{
      {"adid", TextOrNull(attribution.adid)},
      {"network", TextOrNull(attribution.network)},
      {"adgroup", TextOrNull(attribution.adgroup)},
      {"campaign", TextOrNull(attribution.campaign)},
      {"creative", TextOrNull(attribution.creative)},
      {"clickLabel", TextOrNull(attribution.click_label)},
      {"trackerName", TextOrNull(attribution.tracker_name)},
      {"trackerToken", TextOrNull(attribution.tracker_token)},
  };
  ATTRIBUTION_CHANGED_CALL = true;
  attributionDataJson = record.Dump();
  // Before the login data is in, the record just waits in attributionDataJson for a later call of
  // SetSendData. A newer attribution overwrites it.
  if (LoginHelper::Instance().BASEDATA_SUCCEED) SetSendData();
}

// Sends whatever text is stored, which is empty until the first attribution.
// ATTRIBUTION_CHANGED_CALL tells a caller whether there is one.
void AttributionSDK::SetSendData() {
  const BindAppsFlyerBody body{.appsflyer = attributionDataJson, .deviceId = PlayZone::BaseParam.deviceId};
  Request<>("/account/bindAppsflyer", body).Send();
  TumbloEventReport::Instance().AddAttributionEvent(attributionDataJson);
}

}  // namespace tumblo
