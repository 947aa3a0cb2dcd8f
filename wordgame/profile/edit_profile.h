// The form for the player's name, phone number and e-mail address.
#pragma once

#include "framework/screens/ui_service.h"
#include "online/http/request.h"
#include "protocol/account.h"

namespace tumblo {

class EditProfile : public UIService::UI {
 public:
  enum class From { HomeSettings, GameSettings, GradeSettings, Profile };

  // Where closing it leads.
  static inline From FROM_UI = From::HomeSettings;

 private:
  void OnCreate() override;
  void SaveProfile();
  void EditProfileCall(const Outcome<PlayerInfo>& outcome);
  void Close();
};

}  // namespace tumblo
