// The bridge to the analytics SDK: it starts it, logs events, and binds the push token at the game server.
#pragma once

#include <string>

#include "framework/core/singleton.h"
#include "platform/analytics_service.h"

namespace tumblo {

class AnalyticsSDK : public Singleton<AnalyticsSDK> {
 public:
  static constexpr char topic[] = "/topics/game_active_users";

  static AnalyticsSDK& GetInstance() { return Instance(); }

  // 0 once the SDK runs. A failed start is not tried again.
  int AnalyticsStatus = AnalyticsService::kUnavailableOther;

  Action AnalyticsInitSuccess;
  Callback<const std::string&> OnReceivedToken;
  Callback<const PushMessage&> OnReceivedMsg;

  void Init();
  void LogEvent(const std::string& eventType, const std::string& parameterValue);
  // To and from the app's one topic.
  void Subscribe();
  void UnSubscribe();

 private:
  void OnDependenciesChecked(const int& status);
  void OnInitializeAnalyticsSuccess();
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const PushMessage& message);
};

}  // namespace tumblo
