/*
 * Opens the balance screen and leads on from it to the cash-out form. The offer must be there
 * before the screen is first built, and ShowHome is handed on to the form, whose closing brings
 * the home screen back.
 */
#include "wordgame/redeem/dimand_cash.h"

#include "online/events/log_event_manager.h"
#include "wordgame/home/home.h"
#include "wordgame/redeem/cash_out.h"
#include "wordgame/word_zone.h"

namespace tumblo {

bool DimandCash::ShowDimandCash() {
  LogEventManager::Instance().UIShowEvent(LogEventType::ShowDimandCash);
  // OnCreate dereferences the offer, so a first opening needs one. A screen that exists already
  // has been through that.
  if (!FindScreen<DimandCash>() && !WordZone::paypalData) return false;
  ShowScreen<DimandCash>();
  return true;
}

void DimandCash::OnCreate() {
  layer = Layer::ChessPopLayer;
  OnClick("bg/Close", {this, &DimandCash::ClickClose});
  OnClick("bg/cashout", {this, &DimandCash::ClickCashOut});
  balance_.Bind(Child("Middle"), Child<Text>("cashtip"), Child("noenoughmask"), {-50, -130, -160, -200, -240});
  balance_.SetProportion(*WordZone::paypalData);
}

void DimandCash::ClickCashOut() {
  LogEventManager::Instance().UIActionEvent(LogEventType::DimandCash_Click_CashOut);
  LogEventManager::Instance().UIShowEvent(LogEventType::ShowCashOut);
  ShowScreen<CashOut>();
  // Copied even when false, which clears a value left from an earlier opening.
  CashOut::ShowHome = ShowHome;
  if (ShowHome) HideScreen<Home>();
}

void DimandCash::ClickClose() {
  ShowHome = false;
  HideScreen<DimandCash>();
}

}  // namespace tumblo
