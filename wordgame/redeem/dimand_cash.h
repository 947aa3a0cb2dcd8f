// The balance screen behind every cash button, which leads to the cash-out form.
#pragma once

#include "framework/screens/ui_service.h"
#include "wordgame/redeem/cash_balance.h"

namespace tumblo {

class DimandCash : public UIService::UI {
 public:
  // While it is set, the form takes the home screen's place and gives it back.
  static inline bool ShowHome = false;

  // False when there is no offer to show.
  static bool ShowDimandCash();
  // The same, and sets ShowHome when it opens.
  static void ShowFromHome() { ShowHome = ShowDimandCash(); }

 private:
  void OnCreate() override;
  void ClickCashOut();
  void ClickClose();

  CashBalance balance_;
};

}  // namespace tumblo
