// The skin shop: an owned skin is put on with a tap, and another is bought with tokens or cash.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "balldrop/menus/board_screen.h"
#include "balldrop/skins/game_product_ui.h"
#include "balldrop/wallet/wallet_label.h"

namespace tumblo {

class TumbloBallSkinCtrl : public BoardScreen<TumbloBallSkinCtrl> {
 public:
  void InitUI(Ref<Node> screen);
  // Once in a scene. The first skin is always owned.
  void SetBallSkinsProduct(const std::vector<ProductData>& products);
  void ShowStoreUI() { SetEnable(true); }
  // The server has accepted the purchase.
  void OnBuyGameProductSuccess(const ProductData& product);

 private:
  void SetOneSkinProduct(const ProductData& product);
  void ClickGameProduct(int index);
  void DoGameProductUse(GameProductUI& tile);
  void DoGameProductBuy(const GameProductUI& tile);
  void SendOrder(const std::string& sku) const;
  void ClickClose() { Leave(true); }

  WalletLabel goldNumber;
  WalletLabel cashNumber;
  std::vector<GameProductUI> gameProducts;
  int SELECT_GameProductIndex = -1;
  bool GAME_PRODUCT_BUYING = false;
  // Order ids by product. A skin stays locked until its order is accepted, and a tap meanwhile must not pay again.
  std::map<std::string, std::string> paid_orders_;
};

}  // namespace tumblo
