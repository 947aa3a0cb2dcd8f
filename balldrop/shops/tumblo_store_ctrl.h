// The store: the catalogue's one-time products, on two pages that turn with a swipe.
#pragma once

#include <list>
#include <vector>

#include "balldrop/menus/board_screen.h"
#include "balldrop/shops/money_product_ui.h"
#include "balldrop/wallet/wallet_label.h"
#include "engine/ui/scroll_view.h"

namespace tumblo {

class TumbloStoreCtrl : public BoardScreen<TumbloStoreCtrl> {
 public:
  void InitUI(Ref<Node> root);
  // False while the catalogue has not arrived.
  bool Open(bool closeShowMore);
  void ShowStoreUI(bool closeShowMore);
  void SetStoreData(const ProduceConfigurations& catalogue);
  // Fills the VIP page, which lies beyond the pages that a swipe reaches.
  void SetVipMoneyProducts(const std::vector<ProductData>& subscriptions);

 private:
  void SetNormalMoneyProducts(const std::vector<ProductData>& products);
  void OnScrolled(Vec2 position);
  void SetNowPage(int page);
  void ViewMoveToTarget();
  void Close() { Leave(CLOSE_SHOW_MORE); }

  bool HAS_SET_DATA = false;
  bool CLOSE_SHOW_MORE = false;
  WalletLabel ballNumber;
  WalletLabel toolNumber;
  Ref<ScrollView> ProductView;
  std::list<MoneyProductUI> tiles_;
  int nowPage = 0;
  Vec2 oldPos;
};

}  // namespace tumblo
