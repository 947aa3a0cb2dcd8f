#include "balldrop/redeem/withdrawal.h"

#include "balldrop/dialogs/tumblo_tip_ctrl.h"
#include "online/http/request.h"

namespace tumblo {
namespace {

void Tip(const std::string& message) { TumbloTipCtrl::Instance().SetTipNoAction(message); }

}  // namespace

bool Withdrawal::MaySubmit(const std::string& email) const {
  const bool well_formed = PlayZone::IsEmail(email);
  if (well_formed && !isRedeeming) return true;
  Tip(well_formed ? "Processing, please wait" : "Please fill in the correct email!");
  return false;
}

void Withdrawal::Submit(const RedeemBody& redeemBody, Action accepted) {
  isRedeeming = true;
  const auto settle = [this, accepted](const Outcome<>& outcome) {
    isRedeeming = false;
    if (outcome.Failed()) return Tip(outcome.message);
    if (outcome.Refused()) return Tip(word_ + " failed:\n" + outcome.message);
    Tip(word_ + " success");
    accepted();
  };
  Request<>("/redeem/withdrawal", redeemBody).Send({this, settle});
}

}  // namespace tumblo
