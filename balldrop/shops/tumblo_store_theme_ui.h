// A theme's tile for the store, over a copy of BallDrop/shops/store_theme.
#pragma once

#include "balldrop/shops/wallet_purchase.h"
#include "engine/scene/node.h"

namespace tumblo {

class TumbloStoreThemeUI : public Tracked {
 public:
  Callback<int> chosen;
  Callback<int, const GameGoldState&> wanted;

  TumbloStoreThemeUI(Ref<Node> tile, int index, Ownership state, const GameGoldState& price);

  // The theme of that index is in use now.
  void SetSelect(int index);

 private:
  void SetState(Ownership state);
  void ClickThis();

  Ref<Node> _this;
  int index_;
  Ownership state_;
  GameGoldState price_;
};

}  // namespace tumblo
