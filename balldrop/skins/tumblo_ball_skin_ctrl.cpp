/*
 * Runs the skin shop: builds a tile per product, then turns a tap into wearing, buying or a
 * notice, depending on the tile's state. Buying has two stages: the wallet pays, then an order
 * goes to ShopCtrl, and the tile unlocks only in OnBuyGameProductSuccess. A tile's index in
 * gameProducts is its identity for taps and for the selection, so the list must keep its order.
 */
#include "balldrop/skins/tumblo_ball_skin_ctrl.h"

#include "balldrop/board/tumblo_controller.h"
#include "balldrop/config/tumblo_config.h"
#include "balldrop/dialogs/tumblo_toast_ctrl.h"
#include "balldrop/pools/tumblo_prefab_res.h"
#include "balldrop/shops/tile_grid.h"
#include "online/clock/server_now_time.h"
#include "online/purchases/shop_ctrl.h"

namespace tumblo {
namespace {

constexpr float PRODUCT_COLUMN_SPACE = 370;

void Toast(std::string_view text) { TumbloToastCtrl::Instance().ShowToast(text); }
bool Owns(const std::string& skin) { return std::ranges::count(TumbloConfig::ballThemes, skin) > 0; }

// Keeps the list of owned skins free of duplicates, so it can be called again for the same skin.
void Own(const std::string& skin) {
  if (!Owns(skin)) TumbloConfig::ballThemes.push_back(skin);
}

}  // namespace

void TumbloBallSkinCtrl::InitUI(Ref<Node> screen) {
  _this = screen;
  screen->OnClick("Top/back", {this, &TumbloBallSkinCtrl::ClickClose});
  goldNumber.Follow(screen->Child<Text>("Top/goldnumber"), TumbloConfig::COMMON_REWARD_Token);
  cashNumber.Follow(screen->Child<Text>("Top/cashnumber"), TumbloConfig::COMMON_REWARD_Cash);
  // Tiles and selection start afresh with the screen, while paid_orders_ is kept, so a paid order
  // can still be sent again.
  gameProducts.clear();
  SELECT_GameProductIndex = -1;
}

void TumbloBallSkinCtrl::SetBallSkinsProduct(const std::vector<ProductData>& products) {
  // Has to come before the tiles are made, because each one reads Owns to choose its first state.
  if (!products.empty()) Own(GameProductUI::BallTypeOf(products.front()));
  for (const ProductData& product : products) SetOneSkinProduct(product);
  // Rounds up, so that a partly filled last row gets its height. With three columns, 7 products
  // would give (7 + 2) / 3 = 3 rows.
  const auto rows = (products.size() + ONE_ROW_COLUMN_COUNT - 1) / ONE_ROW_COLUMN_COUNT;
  _this->Child("Content")->SetHeight(static_cast<float>(rows) * PRODUCT_ROW_SPACE);
}

void TumbloBallSkinCtrl::SetOneSkinProduct(const ProductData& product) {
  // The size before the tile is added is the index that the tile will have.
  const int index = static_cast<int>(gameProducts.size());
  const Ref<Node> tile = TumbloPrefabRes::Instace->GetShopProductPrefab(TumbloConfig::PRODUCT_TYPE_GAME)
                             .Instantiate(_this->Child("ProductParent"));
  const std::string skin = GameProductUI::BallTypeOf(product);
  tile->SetName(skin);
  tile->SetPosition(TilePlace(index, PRODUCT_COLUMN_SPACE));
  // Captures the index and not the tile's object, because gameProducts may move its elements as it
  // grows.
  tile->Get<Button>()->clicked.Add({this, [this, index] { ClickGameProduct(index); }});
  const bool worn = skin == TumbloConfig::BALL_SKIN_NAME;
  // Worn is tested first, so the skin in use shows as such whether or not it is in the owned list.
  gameProducts.emplace_back(tile, product, worn ? Ownership::InUse : Owns(skin) ? Ownership::Owned : Ownership::Locked);
}

void TumbloBallSkinCtrl::ClickGameProduct(int index) {
  SELECT_GameProductIndex = index;
  GameProductUI& tapped = gameProducts[index];
  // Comparing addresses marks exactly the tapped tile and clears the flag on the others.
  for (const GameProductUI& tile : gameProducts) tile.SetSelect(&tile == &tapped);
  switch (tapped.GetState()) {
    case Ownership::Locked:
      return DoGameProductBuy(tapped);
    case Ownership::Owned:
      return DoGameProductUse(tapped);
    case Ownership::InUse:
      return Toast("In Use Now!!!");
  }
}

void TumbloBallSkinCtrl::DoGameProductUse(GameProductUI& tile) {
  // The worn tile steps back to Owned before the new one is marked, which leaves a single tile in
  // use.
  for (GameProductUI& other : gameProducts) {
    if (other.GetState() == Ownership::InUse) other.SetState(Ownership::Owned);
  }
  tile.SetState(Ownership::InUse);
  // ReplaceBallSkin takes no argument, so the new name has to be in TumbloConfig before the call.
  TumbloConfig::BALL_SKIN_NAME = tile.GetProductBallType();
  TumbloController::Instance->ReplaceBallSkin();
  Leave(false);
}

void TumbloBallSkinCtrl::DoGameProductBuy(const GameProductUI& tile) {
  // This product has been paid for already, so its stored order is sent again and the wallet is
  // left alone.
  if (paid_orders_.contains(tile.GetProductSkuId())) return SendOrder(tile.GetProductSkuId());

  const GameGoldState price = tile.ProductPrice();
  if (const int missing = Shortfall(price); missing > 0) {
    return Toast(IsInTokens(price) ? fmt::format("Sorry,you need {} more tokens are required to buy.", missing)
                                   : fmt::format("Sorry,you need {} more coins are required to buy.",
                                                 TumbloConfig::KeepTwoNumber(missing)));
  }
  // Sets the flag and reads its old value in one step. It comes after the checks that return
  // early, since only the payment's callback clears it again.
  if (std::exchange(GAME_PRODUCT_BUYING, true))
    return Toast("You currently have an order in progress,please wait a moment");

  // The order is for this tile, whichever is selected by the time that the server answers.
  const auto order = [this, sku = tile.GetProductSkuId()](bool paid) {
    // Cleared on failure too, so that the player can try again.
    GAME_PRODUCT_BUYING = false;
    if (!paid) return;
    // Stored before sending, because SendOrder looks the id up with at(), which throws when there
    // is none. A later resend uses this same id.
    paid_orders_[sku] = fmt::format("{}_{}", sku, ServerNowTime::Instance().GetTimeStamp());
    SendOrder(sku);
  };
  PayFromWallet(price, {this, order});
}

void TumbloBallSkinCtrl::SendOrder(const std::string& sku) const {
  const std::string& order_id = paid_orders_.at(sku);
  ShopCtrl::Instance().AndroidBuyProductSuccess(sku, order_id, order_id);
}

void TumbloBallSkinCtrl::OnBuyGameProductSuccess(const ProductData& product) {
  Toast("Congratulations!!!\nBall's skin unlocked successfully!!!");
  // Ownership is recorded before the tile is looked up, so it holds even if no tile shows this
  // product.
  Own(GameProductUI::BallTypeOf(product));
  const auto bought = std::ranges::find(gameProducts, product.skuId.Str(), &GameProductUI::GetProductSkuId);
  // An order that was sent twice is accepted twice.
  if (bought == gameProducts.end() || bought->GetState() != Ownership::Locked) return;
  bought->SetState(Ownership::Owned);
  // The skin is put on at once, which also leaves the screen, only if its tile is still the
  // selected one. If the player has tapped another since, it is just unlocked.
  if (bought - gameProducts.begin() == SELECT_GameProductIndex) DoGameProductUse(*bought);
}

}  // namespace tumblo
