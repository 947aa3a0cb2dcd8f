// The analytics SDK, which also carries push messages.
#pragma once

#include <map>
#include <string>

#include "platform/answer.h"
#include "platform/provided.h"

namespace tumblo {

struct PushMessage {
  std::string from;
  std::string title;
  std::string body;
  std::map<std::string, std::string> data;
};

class AnalyticsService : public Provided<AnalyticsService> {
 public:
  static constexpr int kAvailable = 0;
  static constexpr int kUnavailableOther = 7;

  // Mends what it can, and answers with kAvailable or the reason why the SDK cannot run.
  virtual void CheckDependencies(Answer<int> status) = 0;
  virtual void EnableCollection() = 0;
  virtual void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) = 0;

  // The token comes soon, and again whenever it is renewed.
  virtual void ListenForPush(Answer<std::string> token, Answer<PushMessage> message) = 0;
  virtual void Subscribe(const std::string& topic) = 0;
  virtual void Unsubscribe(const std::string& topic) = 0;
  virtual void RequestNotificationPermission() = 0;
};

}  // namespace tumblo
