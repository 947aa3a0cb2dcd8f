/*
 * Starts the analytics service and connects its push messages to the app. Init asks for the
 * dependencies, and only a good answer leads on to collection, push and the topic. Tokens and
 * messages go first to the app's own callbacks; a token is then bound at the game server, and a
 * message is logged.
 */
#include "online/analytics/analytics_sdk.h"

#include "framework/core/looper.h"
#include "online/http/request.h"
#include "protocol/account.h"

namespace tumblo {

void AnalyticsSDK::Init() {
  AnalyticsService::Instance().CheckDependencies({this, &AnalyticsSDK::OnDependenciesChecked});
}

void AnalyticsSDK::LogEvent(const std::string& eventType, const std::string& parameterValue) {
  AnalyticsService::Instance().LogEvent(eventType, eventType, parameterValue);
}

void AnalyticsSDK::Subscribe() { AnalyticsService::Instance().Subscribe(topic); }

void AnalyticsSDK::UnSubscribe() { AnalyticsService::Instance().Unsubscribe(topic); }

void AnalyticsSDK::OnDependenciesChecked(const int& status) {
  // Stored before either branch, so a listener of AnalyticsInitSuccess already reads the new
  // status.
  AnalyticsStatus = status;
  if (status == AnalyticsService::kAvailable) {
    OnInitializeAnalyticsSuccess();
  } else {
    Log::Warning("The analytics SDK cannot run: status {}", status);
  }
}

void AnalyticsSDK::OnInitializeAnalyticsSuccess() {
  AnalyticsService& service = AnalyticsService::Instance();
  service.EnableCollection();
  // The listeners are in place before the topic is joined and permission is asked, so a token or
  // message that follows from these finds them. AnalyticsInitSuccess comes last, when all of this
  // has been requested.
  service.ListenForPush({this, &AnalyticsSDK::OnTokenReceived}, {this, &AnalyticsSDK::OnMessageReceived});
  Subscribe();
  service.RequestNotificationPermission();
  AnalyticsInitSuccess();
}

void AnalyticsSDK::OnTokenReceived(const std::string& token) {
  OnReceivedToken(token);
  // The body is built when the token arrives, so it carries the deviceId that BaseParam holds at
  // that moment.
  Request<>("/push/tokenBind", BindPushTokenBody{.token = token, .deviceId = PlayZone::BaseParam.deviceId})
      .SendUntilAnswered();
}

void AnalyticsSDK::OnMessageReceived(const PushMessage& message) {
  OnReceivedMsg(message);
  Looper::Log("Push message from {}: {}: {}", message.from, message.title, message.body);
}

}  // namespace tumblo
