/*
 * Three fixed tiles are filled with the products of one shelf, and those left over are hidden.
 * ShowUI fills them only when the shelf differs from the one last shown; otherwise they are reused
 * as they stand. Each tile buys from its own copy of the product, so the catalogue need not
 * outlive the filling. Closing runs the caller's callback, while going on to the whole store does
 * not.
 */
#include "balldrop/shops/tumblo_mini_store_ctrl.h"

#include "balldrop/board/tumblo_controller.h"
#include "balldrop/shops/catalogue.h"
#include "balldrop/shops/tumblo_store_ctrl.h"
#include "online/purchases/iap_manager.h"

namespace tumblo {
namespace {

constexpr Vec2 UP_POS = {-270, 40};
constexpr Vec2 BUTTOM_POS = {-270, -40};
constexpr Vec2 MIDDLE_POS = {-270, 0};

// A line that the product does not fill is hidden: left as it was, it would promise what the tile's last product gave.
void ShowAmount(Node& group, const char* text, int amount, Vec2 position) {
  group.SetActive(amount > 0);
  group.SetPosition(position);
  group.Child<Text>(text)->SetNumber(amount);
}

}  // namespace

void MiniProductUI::InitUI(Ref<Node> tile) {
  _this = tile;
  tile->Get<Button>()->clicked.Add({this, &MiniProductUI::ClickBuy});
}

void MiniProductUI::SetData(const ProductData* product) {
  // Set both ways, because a tile hidden for one shelf may be needed again for the next.
  _this->SetActive(product != nullptr);
  if (!product) return;
  thisData = *product;
  const bool discounted = IsDiscounted(thisData);
  _this->Child("orgpriceObj")->SetActive(discounted);
  _this->Child<Text>("orgprice")->SetText(thisData.orgPriceString);
  const Ref<Text> priceShow = _this->Child<Text>("price");
  priceShow->SetText(thisData.priceString);
  priceShow->Object().SetPosition({140, discounted ? 0.0f : 35.0f});
  const Ref<Text> describeShow = _this->Child<Text>("describe");
  describeShow->SetText(thisData.content);
  describeShow->Object().SetPosition({140, discounted ? -70.0f : -50.0f});

  const ProduceReward reward = RewardOf(thisData);
  // Two amounts stand apart at 40 and -40; a single one takes the middle at 0.
  const bool both = reward.ball > 0 && reward.freePropsTimes > 0;
  ShowAmount(*_this->Child("ballobj"), "ballnumber", reward.ball, both ? UP_POS : MIDDLE_POS);
  ShowAmount(*_this->Child("toolobj"), "toolnumber", reward.freePropsTimes, both ? BUTTOM_POS : MIDDLE_POS);
}

void MiniProductUI::ClickBuy() { IAPManager::GetInstance().DoBuyProduct(thisData.skuId); }

void TumbloMiniStoreCtrl::InitUI(Ref<Node> root) {
  _this = root;
  root->OnClick("bg/close", {this, &TumbloMiniStoreCtrl::ClickClose});
  root->OnClick("bg/tip", {this, &TumbloMiniStoreCtrl::ClickTip});
  for (std::size_t i = 0; i < MAX_PRODUCTS; ++i) miniProductUIs[i].InitUI(root->Child(fmt::format("bg/{}", i)));
  // With no shelf remembered, the next ShowUI must fill the tiles of the new root.
  MINI_STORE_STATE.reset();
}

void TumbloMiniStoreCtrl::ShowUI(Shelf state, Action closeCall) {
  OnClose = std::move(closeCall);
  // SetData fails before it touches a tile, and the shelf is not recorded then, so the tiles still
  // match MINI_STORE_STATE and the next call tries again.
  if (state != MINI_STORE_STATE && !SetData(state)) return;
  MINI_STORE_STATE = state;
  SetEnable(true);
}

bool TumbloMiniStoreCtrl::SetData(Shelf state) {
  const auto catalogue = CatalogueOrFetch();
  // The showPopUpsSkus switch holds back the offers alone; ball packs need only a catalogue and a
  // list that is not empty.
  if (!catalogue || (state == Shelf::Offers && !catalogue->showPopUpsSkus)) return false;
  const auto& products = state == Shelf::BallPacks ? catalogue->buyBallSkus : catalogue->popUpsSkus;
  if (products.empty()) return false;
  // Products after the third are left out. With two products, the third tile gets null.
  for (std::size_t i = 0; i < MAX_PRODUCTS; ++i)
    miniProductUIs[i].SetData(i < products.size() ? &products[i] : nullptr);
  return true;
}

void TumbloMiniStoreCtrl::ClickTip() {
  // The store is tried first: while it cannot open, this pop-up stays and the player is not left
  // without a screen.
  if (!TumbloStoreCtrl::Instance().Open(false)) return;
  TumbloController::Instance->SetUserInfoUIEnable(false);
  SetEnable(false);
}

void TumbloMiniStoreCtrl::ClickClose() {
  // Hidden before the callback runs; the other way round, a callback that shows this pop-up again
  // would be undone.
  SetEnable(false);
  OnClose();
}

}  // namespace tumblo
