/*
 * Ties the payout request to the tip dialog by passing it Tip as a function pointer.
 */
#include "balldrop/redeem/withdrawal.h"

#include "balldrop/dialogs/tumblo_tip_ctrl.h"

namespace tumblo {
namespace {

void Tip(std::string_view message) { TumbloTipCtrl::Instance().SetTipNoAction(message); }

}  // namespace

Withdrawal::Withdrawal(std::string_view word) : request_(word, &Tip) {}

}  // namespace tumblo
