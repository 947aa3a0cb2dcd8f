/*
 * Shows the cash offer and sends the request to pay it out. SetData must come before Show, as
 * CheckEnough picks the page from the stored offer, the pending name and the cash balance. An
 * accepted request becomes the pending one, which moves the screen to its processing page, and its
 * amount leaves the wallet.
 */
#include "balldrop/redeem/tumblo_paypal_cash.h"

#include "balldrop/config/tumblo_config.h"
#include "balldrop/wallet/tumblo_assets_ctrl.h"
#include "engine/graphics/text.h"
#include "engine/ui/input_field.h"
#include "online/events/tumblo_event_report.h"
#include "online/events/tumblo_event_type.h"

namespace tumblo {

void TumbloPaypalCash::InitPrefab(Ref<Node> screen) {
  _this = screen;
  for (const char* name : {"Back", "GotIt", "CashingBack"}) screen->OnClick(name, {this, [this] { SetEnable(false); }});
  screen->OnClick("Submit", {this, &TumbloPaypalCash::ClickSubmit});
}

void TumbloPaypalCash::SetData(const std::string& pending, const TumbloPaypalData& data) {
  activeRedeemName = pending;
  paypalData = data;
  _this->Child<Text>("content")->SetText(data.title);
  // The texts show worth, while the balance check and the deduction use amount.
  _this->Child<Text>("CashTip")->SetText(
      fmt::format("${} will be transferred to your Paypal account within 7 business days", data.worth));
  _this->Child<Text>("CashingTip")
      ->SetText(fmt::format("Your ${} PayPal redeem request is in Processing.New redeem request will be available "
                            "after last request is finished.",
                            data.worth));
}

void TumbloPaypalCash::Show(bool /*closeShowMore*/) {
  TumbloEventReport::Instance().UIShowEvent(TumbloEventType::Event_UICashOut);
  CheckEnough();
  SetEnable(true);
}

void TumbloPaypalCash::CheckEnough() {
  // A pending request outranks the balance, so exactly one of the three pages is active. Cash
  // equal to the amount is enough.
  const bool pending = !activeRedeemName.empty();
  const bool enough = TumbloAssetsCtrl::Instance().GetAssets(TumbloConfig::COMMON_REWARD_Cash) >= paypalData.amount;
  if (pending) TumbloEventReport::Instance().UIShowEvent(TumbloEventType::Event_CashOut_Cashing);
  _this->Child("Cashing")->SetActive(pending);
  _this->Child("NoEnoughPage")->SetActive(!pending && !enough);
  _this->Child("SubmitPage")->SetActive(!pending && enough);
  SetSubmitState(!pending && enough);
}

void TumbloPaypalCash::SetSubmitState(bool on) {
  _this->Child("Submit")->SetActive(on);
  _this->Child("SubmitMask")->SetActive(!on);
}

void TumbloPaypalCash::ClickSubmit() {
  const std::string email = _this->Child<InputField>("EmailField")->GetText();
  if (!withdrawal_.MaySubmit(email)) return;
  TumbloEventReport::Instance().UIActionEvent(TumbloEventType::Event_CashOut_SubmitAccount);
  // The offer is copied into the callback, so that a SetData before the answer cannot change the
  // amount taken.
  withdrawal_.Submit({.targetType = "cash",
                      .targetId = paypalData.id,
                      .targetName = paypalData.title,
                      .userEmail = email,
                      .userPaypal = _this->Child<InputField>("PayPalField")->GetText()},
                     {this, [this, offer = paypalData] { OnAccepted(offer); }});
  // Masks the button while the request is under way, against a second click. CheckEnough sets it
  // anew when the screen is next shown.
  SetSubmitState(false);
}

void TumbloPaypalCash::OnAccepted(const TumbloPaypalData& offer) {
  // Set before CheckEnough, which would otherwise show the submit page again. It is kept even when
  // the screen has gone, and so is the deduction below.
  activeRedeemName = offer.title;
  if (_this) CheckEnough();
  TumbloAssetsCtrl::Instance().AssetsChanges(TumbloConfig::COMMON_REWARD_Cash, offer.amount, false);
  TumbloEventReport::Instance().AddDoCashOutEvent(offer.title);
}

}  // namespace tumblo
