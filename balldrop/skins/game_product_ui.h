// A tile of the skin shop.
#pragma once

#include <string>

#include "balldrop/shops/wallet_purchase.h"
#include "engine/scene/node.h"
#include "protocol/commerce.h"

namespace tumblo {

// Ties a skin's node in the shop to its product and its ownership. Changing the state through
// SetState keeps the stored value and the visible tile in step.
class GameProductUI {
 public:
  static std::string BallTypeOf(const ProductData& product);

  // Expects the tile to have the children that the constructor and SetState look up by name.
  GameProductUI(Ref<Node> tile, const ProductData& product, Ownership state);

  void SetState(Ownership state);
  void SetSelect(bool select) const { _this->Child("onflag")->SetActive(select); }

  Ownership GetState() const { return thisState; }
  const std::string& GetProductSkuId() const { return productData.skuId; }
  const std::string& GetProductBallType() const { return ballType; }
  GameGoldState ProductPrice() const {
    return {.number = static_cast<int>(productData.price), .unit = productData.unit};
  }

 private:
  Ref<Node> _this;
  ProductData productData;
  // Parsed once from the product's reward data, then reused as the skin's name.
  std::string ballType;
  Ownership thisState = Ownership::Locked;
};

}  // namespace tumblo
