// A small pop-up with up to three products, and a way on to the whole store.
#pragma once

#include <array>
#include <optional>

#include "balldrop/menus/board_screen.h"
#include "protocol/commerce.h"

namespace tumblo {

class MiniProductUI : public Tracked {
 public:
  void InitUI(Ref<Node> tile);
  // Null hides the tile.
  void SetData(const ProductData* product);

 private:
  void ClickBuy();

  Ref<Node> _this;
  ProductData thisData;
};

class TumbloMiniStoreCtrl : public BoardScreen<TumbloMiniStoreCtrl> {
 public:
  enum class Shelf { Offers, BallPacks };

  void InitUI(Ref<Node> root);
  // With nothing on that shelf it does not open, and `closeCall` never runs.
  void ShowUI(Shelf state, Action closeCall = {});

 private:
  static constexpr std::size_t MAX_PRODUCTS = 3;

  bool SetData(Shelf state);
  void ClickTip();
  void ClickClose();

  std::array<MiniProductUI, MAX_PRODUCTS> miniProductUIs;
  std::optional<Shelf> MINI_STORE_STATE;
  Action OnClose;
};

}  // namespace tumblo
