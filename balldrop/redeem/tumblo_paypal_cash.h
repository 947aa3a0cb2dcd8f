// The cash-out screen, over a copy of BallDrop/redeem/cash_out. No menu leads to it: whoever opens it
// hands it the offer.
#pragma once

#include <string>

#include "balldrop/menus/board_screen.h"
#include "balldrop/redeem/withdrawal.h"

namespace tumblo {

class TumbloPaypalCash : public BoardScreen<TumbloPaypalCash> {
 public:
  void InitPrefab(Ref<Node> screen);
  // `pending` names the request that is still being processed, if there is one.
  void SetData(const std::string& pending, const TumbloPaypalData& data);
  void Show(bool closeShowMore);

 private:
  void CheckEnough();
  void SetSubmitState(bool on);
  void ClickSubmit();
  void OnAccepted(const TumbloPaypalData& offer);

  TumbloPaypalData paypalData;
  std::string activeRedeemName;
  Withdrawal withdrawal_{"Cash"};
};

}  // namespace tumblo
