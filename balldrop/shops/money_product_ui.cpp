/*
 * The constructor wires the tap, fills the texts and the picture from its own copy of the product,
 * and cuts the layout down to what the product gives. The cut is final, as the nodes not needed
 * are destroyed. A tap moves the selection, which the tiles share through one static reference,
 * and logs a view before it buys.
 */
#include "balldrop/shops/money_product_ui.h"

#include "balldrop/shops/catalogue.h"
#include "engine/graphics/text.h"
#include "engine/ui/button.h"
#include "online/purchases/iap_manager.h"

namespace tumblo {

MoneyProductUI::MoneyProductUI(Ref<Node> tile, const ProductData& product) : _this(tile), productData(product) {
  tile->Get<Button>()->clicked.Add({this, &MoneyProductUI::ClickThis});
  SetProduceData();
}

void MoneyProductUI::SetProduceData() {
  const Ref<Text> productDescribe = _this->Child<Text>("describe");
  productDescribe->SetText(productData.content);
  if (IsDiscounted(productData)) productDescribe->Object().SetPosition({0, 185});
  _this->Child("orgpriceObj")->SetActive(IsDiscounted(productData));
  _this->Child<Text>("orgprice")->SetText(productData.orgPriceString);
  _this->Child<Text>("moneyprice")->SetText(productData.priceString);
  LoadPictureInto(_this->Child<Image>("icon"), productData.icon);
  ShowContents();
}

void MoneyProductUI::ShowContents() {
  const ProduceReward reward = RewardOf(productData);
  // True when exactly one amount is positive: 5 balls and 0 tools give single, 5 and 2 give both.
  // With 0 and 0, as for a reward that cannot be read, the "both" layout stays.
  const bool single = (reward.ball > 0) != (reward.freePropsTimes > 0);
  const Ref<Node> group = _this->Child(single ? "single" : "both");
  group->Child<Text>("ballnumber")->SetNumber(reward.ball);
  group->Child<Text>("toolnumber")->SetNumber(reward.freePropsTimes);
  _this->Child(single ? "both" : "single")->DestroyNow();
  if (single) group->Child(reward.ball > 0 ? "toolobj" : "ballobj")->DestroyNow();
}

void MoneyProductUI::ClickThis() {
  // The earlier tile is switched off first, so a second tap on the same tile still leaves it on.
  if (SelectUI) SelectUI->SetSelect(false);
  SelectUI = this;
  SetSelect(true);
  LogViewing("Shop", productData);
  IAPManager::GetInstance().DoBuyProduct(productData.skuId);
}

}  // namespace tumblo
