// The profile tab: who the player is, what they hold, and the way to the cash-out.
#pragma once

#include "framework/screens/ui_service.h"
#include "protocol/account.h"
#include "wordgame/player/game_currency.h"
#include "wordgame/redeem/cash_balance.h"

namespace tumblo {

class Profile : public UIService::UI {
 public:
  // Takes the reply to a change of the profile, and shows it if the screen has been made.
  static void TakeEdited(const PlayerInfo& player);

 private:
  void OnCreate() override;
  void InitPlayer();
  void Follow(GameCurrencyType type, const char* text_path);
  void SetRuleState(bool shown);
  void OpenEditProfile();
  void HowCash();

  CashBalance balance_;
};

}  // namespace tumblo
