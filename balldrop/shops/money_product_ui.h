// A tile of the store: a tap on it starts the purchase.
#pragma once

#include "engine/scene/node.h"
#include "protocol/commerce.h"

namespace tumblo {

class MoneyProductUI : public Tracked {
 public:
  MoneyProductUI(Ref<Node> tile, const ProductData& product);

  void SetSelect(bool select) { _this->Child("onflag")->SetActive(select); }

 private:
  static inline Ref<MoneyProductUI> SelectUI;

  void SetProduceData();
  void ShowContents();
  void ClickThis();

  Ref<Node> _this;
  ProductData productData;
};

}  // namespace tumblo
