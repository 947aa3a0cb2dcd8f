// The prompt for a grade that the player has reached. Either answer settles it with the server.
#pragma once

#include "framework/screens/ui_service.h"
#include "protocol/account.h"

namespace tumblo {

class CanUpGrade : public UIService::UI {
 public:
  // The record holds both grades. It shows once the new grade's picture is there.
  void UpData(const PlayerInfo& userData);

 private:
  void OnCreate() override;
  void ShowGrade(const char* picture, const char* name, const UserIdentity& grade, Action loaded = {});
  void ClickClose();
  void ClickUp();
};

}  // namespace tumblo
