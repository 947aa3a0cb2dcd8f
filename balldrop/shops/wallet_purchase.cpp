/*
 * Compares prices with the wallet and settles a payment once the server has answered. A price's
 * unit picks the asset that is read and charged. PayFromWallet does not check the balance itself,
 * so callers look at Shortfall or CanAffordTheme first.
 */
#include "balldrop/shops/wallet_purchase.h"

#include "balldrop/config/tumblo_config.h"
#include "balldrop/dialogs/tumblo_tip_ctrl.h"
#include "balldrop/dialogs/tumblo_toast_ctrl.h"
#include "balldrop/reports/tumblo_rr_ctrl.h"
#include "balldrop/wallet/tumblo_assets_ctrl.h"
#include "framework/core/saturate.h"

namespace tumblo {
namespace {

constexpr char kNetworkTrouble[] = "There is something wrong with your network. Please try again later";

// Any unit other than the token counts as cash.
const char* AssetOf(const GameGoldState& price) {
  return IsInTokens(price) ? TumbloConfig::COMMON_REWARD_Token : TumbloConfig::COMMON_REWARD_Cash;
}

}  // namespace

bool IsInTokens(const GameGoldState& price) { return price.unit == TumbloConfig::COMMON_REWARD_Token; }

int Shortfall(const GameGoldState& price) {
  // The subtraction is done in 64 bits and then clamped to int. A price of 500 against 300 in the
  // wallet gives 200; against 800 it gives -300.
  return Saturate(std::int64_t{price.number} - TumbloAssetsCtrl::Instance().GetAssets(AssetOf(price)));
}

bool CanAffordTheme(const GameGoldState& price) {
  if (Shortfall(price) <= 0) return true;
  TumbloToastCtrl::Instance().ShowToast(IsInTokens(price) ? "You need more tokens!" : "You need more cashs!");
  return false;
}

void PayFromWallet(const GameGoldState& price, Callback<bool> paid) {
  // Holds copies of the price and the callback, because the answer can come after the caller's
  // variables are gone.
  const auto settle = [price, paid](const Outcome<>& outcome) {
    if (outcome.Ok()) {
      TumbloAssetsCtrl::Instance().AssetsChanges(AssetOf(price), price.number, false);
    } else {
      TumbloTipCtrl::Instance().SetTipNoAction(outcome.Refused() ? outcome.message : kNetworkTrouble);
    }
    // Runs after success and failure alike, and after the wallet has changed, so the receiver sees
    // the new balance.
    paid(outcome.Ok());
  };
  TumbloRRCtrl::BuyThemeCostReport(price, {kNoOwner, settle});
}

}  // namespace tumblo
