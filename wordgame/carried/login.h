// The word game's login screen. Nothing shows it, and it only prepares a login: the device logs in by itself.
#pragma once

#include <string>

#include "framework/screens/ui_service.h"
#include "protocol/account.h"

namespace tumblo {

class Login : public UIService::UI {
 public:
  // The login that the player chose last.
  const std::string& BodyJson() const { return bodyJson; }

 private:
  void OnCreate() override;
  void ClickSocial();
  void ClickGuest();
  void Prepare(LoginBody body);

  Ref<Node> BtnMask;
  std::string bodyJson;
};

}  // namespace tumblo
