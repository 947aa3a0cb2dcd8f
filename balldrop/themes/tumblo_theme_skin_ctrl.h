// The theme shop: an owned theme is chosen with a tap, and a locked one is bought with tokens or cash.
#pragma once

#include <map>
#include <string>

#include "balldrop/menus/board_screen.h"
#include "balldrop/shops/wallet_purchase.h"
#include "balldrop/wallet/wallet_label.h"

namespace tumblo {

struct ThemeSkinUI {
  void SetPrice() const;
  void RefreshStatue(Ownership status);

  Ref<Node> _this;
  GameGoldState themePrice;
  Ownership STATUS = Ownership::Locked;
};

class TumbloThemeSkinCtrl : public BoardScreen<TumbloThemeSkinCtrl> {
 public:
  void InitUI(Ref<Node> screen);
  void ShowShopThemeUI() { SetEnable(true); }

 private:
  void InitThemeSelectUI(int index, Ref<Node> tile);
  void ClickThis(const std::string& name);
  void SelectTheme(const std::string& name);
  void BuyTheme(const std::string& name, const GameGoldState& price);
  void BuyTheme(const std::string& name);
  void ClickClose() { Leave(true); }

  WalletLabel goldNumber;
  WalletLabel cashNumber;
  std::map<std::string, ThemeSkinUI> themeSkinUIs;
  std::string END_SelectName;  // the theme in use when the shop was built
  std::string useingSkin;      // the tile marked as in use
  bool isBuying = false;
};

}  // namespace tumblo
