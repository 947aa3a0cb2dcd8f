/*
 * Runs the cash-out form from its opening to the server's reply. CheckEnough picks the page from
 * the form's copy of the offer and the player's cash, when the form is shown and again when
 * TakeOffer brings a newer offer. A submit goes out through redemption_ with the button covered,
 * and OnRedeemed turns to the processing page. The mark of a request in processing is kept both in
 * the form's copy and in WordZone's offer.
 */
#include "wordgame/redeem/cash_out.h"

#include "engine/ui/input_field.h"
#include "online/events/log_event_manager.h"
#include "wordgame/home/home.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/word_zone.h"

namespace tumblo {

void CashOut::OnCreate() {
  layer = Layer::ChessPopLayer;
  OnClick("Back", {this, &CashOut::CloseCashOut});
  OnClick("Cashing/CashingBack", {this, &CashOut::CloseCashOut});
  OnClick("SubmitPage/Submit", {this, &CashOut::ClickSubmit});
  OnClick("NoEnoughPage/GotIt", {this, [this] {
                                   LogEventManager::Instance().UIActionEvent(LogEventType::CashOut_Click_GetFreeToken);
                                   CloseCashOut();
                                 }});
  SetData(WordZone::paypalData.OrDefault());
}

void CashOut::OnShow(bool shown) {
  if (shown) CheckEnough();
}

void CashOut::TakeOffer(const paypalData& offer) {
  if (!offer_.activeRedeemCash.IsEmpty()) return;  // this form sent one, which the server is still processing
  SetData(offer);
  // A submit leaves the button covered until the form is opened again, unless the server holds its request.
  const bool submitted = Child("SubmitMask")->IsActive();
  // A form that is not showing gets its new texts but no new page, since OnShow picks one when it
  // opens.
  if (IsScreenShowing<CashOut>() && (!submitted || !offer.activeRedeemCash.IsEmpty())) CheckEnough();
}

void CashOut::SetData(const paypalData& offer) {
  offer_ = offer;
  Child<Text>("content")->SetText(offer.name);
  Child<Text>("CashTip")->SetText(
      fmt::format("${0} will be transferred to your Paypal account\nwithin 7 business days", offer.worth));
  Child<Text>("CashingTip")
      ->SetText(fmt::format("Your ${0} PayPal redeem request is in Processing.\n"
                            "New redeem request will be available after last\nrequest is finished.",
                            offer.worth));
}

void CashOut::CheckEnough() {
  // A request in processing comes before the question of cash, so exactly one of the three pages
  // is on. With nothing pending and an offer of 1000, cash of 1000 opens the form and 999 the page
  // for too little.
  const bool pending = !offer_.activeRedeemCash.IsEmpty();
  const bool enough = PlayerInfoManager::Instance().GetGameCurrency(GameCurrencyType::Cash) >= offer_.amount;
  if (pending) LogEventManager::Instance().UIShowEvent(LogEventType::CashOut_Cashing);
  Child("Cashing")->SetActive(pending);
  Child("NoEnoughPage")->SetActive(!pending && !enough);
  Child("SubmitPage")->SetActive(!pending && enough);
  SetSubmitState(!pending);
}

void CashOut::SetSubmitState(bool can) {
  Child("Submit")->SetActive(can);
  Child("SubmitMask")->SetActive(!can);
}

void CashOut::ClickSubmit() {
  const std::string& email = Child<InputField>("EmailField")->GetText();
  if (!redemption_.MaySend(email)) return;
  LogEventManager::Instance().UIActionEvent(LogEventType::CashOut_Click_SubmitAccount);
  redemption_.SendToRedeem({.targetType = "cash",
                            .targetId = offer_.id,
                            .targetName = offer_.name,
                            .userEmail = email,
                            .userPaypal = Child<InputField>("PayPalField")->GetText()},
                           {this, &CashOut::OnRedeemed});
  // Covered as soon as the request is sent, so that a second tap does not send another while the
  // reply is awaited.
  SetSubmitState(false);
}

void CashOut::OnRedeemed() {
  // The server takes no other cash-out until this one is done, and says so at the next start.
  offer_.activeRedeemCash = offer_.name;
  // The shared offer needs the mark too: FetchRedeemOffers carries it over into a later answer
  // that lacks it, and a form built afterwards starts from that offer.
  if (WordZone::paypalData) WordZone::paypalData->activeRedeemCash = offer_.name;
  Child("SubmitPage")->SetActive(false);
  Child("Cashing")->SetActive(true);
  LogEventManager::Instance().AddDoCashOutEvent(offer_.name);
}

void CashOut::CloseCashOut() {
  // Reads and clears the flag in one step, so a later closing does not bring up the home screen
  // unless the flag has been set again.
  if (std::exchange(ShowHome, false)) ShowScreen<Home>();
  HideScreen<CashOut>();
}

}  // namespace tumblo
