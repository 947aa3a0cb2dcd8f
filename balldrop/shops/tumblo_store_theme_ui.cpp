/*
 * One theme's tile is drawn as locked, owned or in use, and a tap on it becomes a call to its
 * owner. The tap itself changes nothing on the tile; SetSelect tells it which theme is in use.
 */
#include "balldrop/shops/tumblo_store_theme_ui.h"

#include "engine/graphics/text.h"

namespace tumblo {

TumbloStoreThemeUI::TumbloStoreThemeUI(Ref<Node> tile, int index, Ownership state, const GameGoldState& price)
    : _this(tile), index_(index), state_(state), price_(price) {
  tile->OnClick("clickselect", {this, &TumbloStoreThemeUI::ClickThis});
  const bool tokens = IsInTokens(price);
  tile->Child("price/gold")->SetActive(tokens);
  tile->Child("price/cash")->SetActive(!tokens);
  // Tokens are shown in millions and cash in hundreds of its unit: 3,000,000 reads 3M, and 500
  // reads 5.
  tile->Child<Text>("money")->SetText(tokens ? fmt::format("{}M", price.number / 1'000'000)
                                             : std::to_string(price.number / 100));
  SetState(state);
}

void TumbloStoreThemeUI::SetSelect(int index) {
  // A locked tile stays locked whatever the index, so the same call can go to all tiles.
  if (state_ != Ownership::Locked) SetState(index == index_ ? Ownership::InUse : Ownership::Owned);
}

void TumbloStoreThemeUI::SetState(Ownership state) {
  state_ = state;
  for (const char* name : {"lock", "price"}) _this->Child(name)->SetActive(state == Ownership::Locked);
  _this->Child("unlock")->SetActive(state != Ownership::Locked);
  _this->Child("using")->SetActive(state == Ownership::InUse);
}

void TumbloStoreThemeUI::ClickThis() {
  if (state_ == Ownership::Owned) chosen(index_);
  // A theme in use matches neither line, so a tap on it does nothing.
  if (state_ == Ownership::Locked && CanAffordTheme(price_)) wanted(index_, price_);
}

}  // namespace tumblo
