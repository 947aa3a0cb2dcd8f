// The bridge to the keep-alive service and the notifications of the app's Android library.
#pragma once

#include <string>

#include "framework/core/singleton.h"
#include "protocol/app_config.h"

namespace tumblo {

class NotificationManager : public Singleton<NotificationManager> {
 public:
  // Starts the keep-alive service.
  void Init();
  // Changes that service's standing notification, once its picture has been fetched or has failed to come.
  void SetLivingNotification(const PushNotification& livingPush);
  // Shown at once.
  void SetNormalNotification(const std::string& title, const std::string& body);

 private:
  bool IsInitNotification = false;
};

}  // namespace tumblo
