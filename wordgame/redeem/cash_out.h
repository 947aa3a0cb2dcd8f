// The cash-out form. It opens on one of three pages: too little cash, the form itself, or a request in processing.
#pragma once

#include "framework/screens/ui_service.h"
#include "wordgame/redeem/redemption.h"

namespace tumblo {

class CashOut : public UIService::UI {
 public:
  // Closing it shows the home screen.
  static inline bool ShowHome = false;

  // The server's offer, when it comes after the form was built.
  void TakeOffer(const paypalData& offer);

 private:
  void OnCreate() override;
  void OnShow(bool shown) override;
  void SetData(const paypalData& offer);
  void CheckEnough();
  void SetSubmitState(bool can);
  void ClickSubmit();
  void OnRedeemed();
  void CloseCashOut();

  paypalData offer_;
  Redemption redemption_{"Cash"};
};

}  // namespace tumblo
