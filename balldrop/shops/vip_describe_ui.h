// The store's own VIP page: the daily gift, and a button that subscribes.
#pragma once

#include "engine/scene/node.h"
#include "framework/core/singleton.h"
#include "protocol/commerce.h"

namespace tumblo {

class VipDescribeUI : public Singleton<VipDescribeUI> {
 public:
  void InitUI(Ref<Node> page, const ProductData& subscription);

 private:
  void ClickResume();
  void ClickBuy();
  void ClickPolicy();
  void ClickTeams();

  ProductData subscription_;
};

}  // namespace tumblo
