/*
 * The subscription screen lists the plans, keeps one selected and buys that one. InitUI binds the
 * buttons and texts and empties the list; Open fills it from the catalogue the first time there
 * are plans, and later openings reuse the tiles. The selection is an index into plans_, which is
 * why both are reset together and plans are only appended.
 */
#include "balldrop/shops/tumblo_vip_sub_ctrl.h"

#include "balldrop/config/tumblo_config.h"
#include "balldrop/dialogs/tumblo_toast_ctrl.h"
#include "balldrop/pools/tumblo_prefab_res.h"
#include "balldrop/shops/catalogue.h"
#include "balldrop/themes/tumblo_theme_ctrl.h"
#include "balldrop/wallet/tumblo_assets_ctrl.h"
#include "framework/config/game_config.h"
#include "framework/text/lanuage.h"
#include "framework/text/replace_all.h"
#include "online/events/tumblo_event_report.h"
#include "online/events/tumblo_event_type.h"
#include "online/purchases/iap_manager.h"
#include "platform/browser.h"

namespace tumblo {
namespace {

std::string Rules() {
  // Only the cosy theme has a light page.
  const bool cosy = TumbloThemeCtrl::Instance().themeUseNow == TumbloThemeCtrl::THEME_NAME_COSY;
  // {0} stands twice in the text, so both addresses take the one colour chosen for the theme.
  return fmt::format(
      "6. VIP member service agreement:<color={0}>{1}</color>\n\n7. Privacy agreement:<color={0}>{2}</color>",
      cosy ? "#1029FF" : "#F8E71C", GameConfig::VIP_SERVICE_URL, GameConfig::PRIVACY_POLICY_URL);
}

}  // namespace

void TumbloVipSubCtrl::InitUI(Ref<Node> root) {
  _this = root;
  plans_.clear();
  // Minus one means no plan. If an index of 0 were left from an earlier root, ClcikRenewItem(0)
  // would return early and leave the new tiles unmarked.
  selectRenewItem = -1;
  root->OnClick("back", {this, &TumbloVipSubCtrl::ClickClose});
  root->OnClick("actionbtn", {this, &TumbloVipSubCtrl::ClickBuy});
  root->OnClick("seeagreement", {this, [this] { SetRuleEnable(true); }});
  root->OnClick("backrules", {this, [this] { SetRuleEnable(false); }});
  root->OnClick("privacy", [] { Browser::Open(GameConfig::PRIVACY_POLICY_URL); });
  root->OnClick("team", [] { Browser::Open(GameConfig::TEAM_SERVICE_URL); });
  for (const auto& [path, key] : {std::pair{"seeagreement/Text", "Vip_Seeagreement"},
                                  {"privacy/Text", "Setting_Policy"},
                                  {"team/Text", "Setting_Teams"},
                                  {"vipreward/textDic", "Vip_Reward"}}) {
    root->Child<Text>(path)->SetText(Lanuage::getValue(key));
  }
  root->Child<Text>("RenewalRules/rules")->SetText(Rules());
  root->Child<Text>("userinfo/id")->SetNumber(TumbloAssetsCtrl::Instance().GetUserId());
  LoadPictureInto(root->Child<Image>("userinfo/header"), TumbloAssetsCtrl::Instance().GetUserImage());
  RefreshState();
}

void TumbloVipSubCtrl::RefreshState() {
  // The status is read at the moment of the call, and Open does not refresh it, so a change shows
  // only after this has run again.
  const bool vip = TumbloConfig::USER_IS_VIP;
  _this->Child<Text>("userinfo/state")
      ->SetText(vip ? Lanuage::getValue("Vip_ResidueState", TumbloConfig::USER_VIP_END_TIME) : "No Vip");
  _this->Child<Text>("actionstate")->SetText(vip ? Lanuage::getValue("Vip_Actionbtn") : "Subscribe");
}

bool TumbloVipSubCtrl::Open(bool showMore) {
  // Reported before the plans are looked for, so an attempt that cannot open the screen is counted
  // too.
  TumbloEventReport::Instance().UIActionEvent(TumbloEventType::Event_More_Vip);
  if (plans_.empty()) {
    if (const auto catalogue = CatalogueOrFetch()) SetVipAndRenewData(catalogue->buySubscriptionSkus);
    // Covers a catalogue that has not arrived and one without subscriptions. The list stays empty
    // in both cases, so the next Open tries again.
    if (plans_.empty()) return false;
  }
  ShowVipUI(showMore);
  return true;
}

void TumbloVipSubCtrl::ShowVipUI(bool showMore) {
  closeShowMore = showMore;
  // The rules may still be open from the last visit; each showing starts with them hidden.
  SetRuleEnable(false);
  SetEnable(true);
}

void TumbloVipSubCtrl::SetVipAndRenewData(const std::vector<ProductData>& products) {
  if (products.empty()) return;
  // The gift panel is filled from the first product; selecting a plan changes only the plan tiles.
  SetVipRewardData(*_this->Child("vipreward"), products.front());
  for (const ProductData& product : products) AddPlan(product);
  // Comes after the loop, because selecting sets the mark of every plan: the first on, the others
  // off.
  ClcikRenewItem(0);
}

void TumbloVipSubCtrl::AddPlan(const ProductData& product) {
  const Ref<Node> tile = TumbloPrefabRes::Instace->GetShopProductPrefab(TumbloConfig::PRODUCT_TYPE_VIP_RENEW)
                             .Instantiate(_this->Child("renewinfo/Content"));
  // A tile has two faces with the same texts, such as "defulttitle" and "selecttitle", so a
  // selection only has to switch "selectobj".
  for (const std::string face : {"defult", "select"}) {
    tile->Child<Text>(face + "title")->SetText(product.title);
    tile->Child<Text>(face + "describe")->SetText(ReplaceAll(product.content, "{price}", product.priceString));
    tile->Child<Text>(face + "price")->SetText(product.priceString);
  }
  // The size is taken before the plan is appended, so it is the very index the plan is about to
  // get: 0 for the first.
  tile->OnClick("defultobj", {this, [this, index = static_cast<int>(plans_.size())] { ClcikRenewItem(index); }});
  plans_.push_back({product, tile->Child("selectobj")});
}

void TumbloVipSubCtrl::ClcikRenewItem(int index) {
  // The new index is stored and the old one compared: going from 0 to 1 continues, while a second
  // tap on 1 stops here and logs no second view.
  if (std::exchange(selectRenewItem, index) == index) return;
  for (const RenewVipItem& plan : plans_) plan.selectObj->SetActive(&plan == &plans_[index]);
  LogViewing("Vip", plans_[index].thisData);
}

void TumbloVipSubCtrl::ClickBuy() {
  // Until plans have been added there is nothing to index, so the player gets a hint instead of a
  // purchase.
  if (selectRenewItem < 0) return TumbloToastCtrl::Instance().ShowToast(Lanuage::getValue("Vip_Tips"));
  IAPManager::GetInstance().DoBuyProduct(plans_[selectRenewItem].thisData.skuId);
}

void TumbloVipSubCtrl::ClickResume() { IAPManager::GetInstance().DoRestoreBuy(); }

}  // namespace tumblo
