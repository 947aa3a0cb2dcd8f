// The VIP screen: the player's membership, its daily gift, and the plans that can be bought.
#pragma once

#include <vector>

#include "balldrop/menus/board_screen.h"
#include "protocol/commerce.h"

namespace tumblo {

class TumbloVipSubCtrl : public BoardScreen<TumbloVipSubCtrl> {
 public:
  void InitUI(Ref<Node> root);
  // False while the catalogue has not arrived, and when it has no subscription.
  bool Open(bool showMore);
  void ShowVipUI(bool showMore);
  void RefreshState();
  void SetVipAndRenewData(const std::vector<ProductData>& products);
  static void ClickResume();

 private:
  struct RenewVipItem {
    ProductData thisData;
    Ref<Node> selectObj;
  };

  void AddPlan(const ProductData& product);
  void ClcikRenewItem(int index);
  void ClickBuy();
  void SetRuleEnable(bool enable) { _this->Child("RenewalRules")->SetActive(enable); }
  void ClickClose() { Leave(closeShowMore); }

  std::vector<RenewVipItem> plans_;
  int selectRenewItem = -1;
  bool closeShowMore = false;
};

}  // namespace tumblo
