/*
 * Fills a skin tile from its product and redraws it whenever its ownership changes. The
 * constructor writes the texts that stay fixed, then hands over to SetState for everything that
 * depends on the state.
 */
#include "balldrop/skins/game_product_ui.h"

#include <cctype>

#include "balldrop/config/tumblo_config.h"
#include "balldrop/shops/catalogue.h"
#include "engine/graphics/text.h"

namespace tumblo {

std::string GameProductUI::BallTypeOf(const ProductData& product) {
  // Reward data that does not parse yields a default reward instead of an error.
  return FromJson<VirtualProduceReward>(product.rewardData).value_or(VirtualProduceReward()).ballType;
}

GameProductUI::GameProductUI(Ref<Node> tile, const ProductData& product, Ownership state)
    : _this(tile), productData(product), ballType(BallTypeOf(product)) {
  std::string title = ballType + " Ball";
  // The " Ball" suffix keeps the title from being empty, so front() is valid even without a ball
  // type. "fire" becomes "Fire Ball".
  title.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(title.front())));
  tile->Child<Text>("balltype")->SetText(title);
  tile->Child<Text>("goldprice")->SetText(TumbloConfig::GetTokenFormat(ProductPrice().number));
  // Cash is counted in hundredths: 250 is shown as 2.5.
  tile->Child<Text>("cashprice")->SetText(fmt::format("{}", ProductPrice().number / 100.0));
  LoadPictureInto(tile->Child<Image>("icon"), product.icon);
  SetState(state);
}

void GameProductUI::SetState(Ownership state) {
  thisState = state;
  // A price shows only on a locked tile, and only in the product's own currency.
  const bool locked = state == Ownership::Locked;
  _this->Child("goldObj")->SetActive(locked && IsInTokens(ProductPrice()));
  _this->Child("cashObj")->SetActive(locked && !IsInTokens(ProductPrice()));
  _this->Child("worn")->SetActive(state == Ownership::InUse);
  _this->Child<Text>("state")->SetText(locked ? "" : state == Ownership::InUse ? "In USE" : "USE");
}

}  // namespace tumblo
