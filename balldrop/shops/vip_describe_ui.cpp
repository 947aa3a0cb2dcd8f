/*
 * Wires the buttons of the VIP page to restoring purchases, buying the subscription and opening
 * two web pages. InitUI has to run before any tap, because it stores the product that ClickBuy
 * orders.
 */
#include "balldrop/shops/vip_describe_ui.h"

#include "balldrop/config/tumblo_config.h"
#include "balldrop/dialogs/tumblo_toast_ctrl.h"
#include "balldrop/shops/catalogue.h"
#include "framework/config/game_config.h"
#include "online/purchases/iap_manager.h"
#include "platform/browser.h"

namespace tumblo {

// ClickBuy reads the copy kept here, since a tap comes long after this call has returned.
void VipDescribeUI::InitUI(Ref<Node> page, const ProductData& subscription) {
  subscription_ = subscription;
  SetVipRewardData(*page, subscription);
  page->OnClick("resume", {this, &VipDescribeUI::ClickResume});
  page->OnClick("vipbuy", {this, &VipDescribeUI::ClickBuy});
  page->OnClick("tipview/privacy", {this, &VipDescribeUI::ClickPolicy});
  page->OnClick("tipview/team", {this, &VipDescribeUI::ClickTeams});
}

void VipDescribeUI::ClickResume() { IAPManager::GetInstance().DoRestoreBuy(); }

void VipDescribeUI::ClickBuy() {
  // A current member stops here with a toast, and no order reaches the IAPManager.
  if (TumbloConfig::USER_IS_VIP) return TumbloToastCtrl::Instance().ShowToast("You are already a honorable VIP user");
  IAPManager::GetInstance().DoBuyProduct(subscription_.skuId);
}

void VipDescribeUI::ClickPolicy() { Browser::Open(GameConfig::PRIVACY_POLICY_URL); }

void VipDescribeUI::ClickTeams() { Browser::Open(GameConfig::TEAM_SERVICE_URL); }

}  // namespace tumblo
