/*
 * Builds one tile for each theme and leads a tap either to a switch or to a purchase followed by a
 * switch. A purchase takes the price from the wallet, then asks the server to unlock the theme,
 * and SelectTheme runs on its answer; isBuying spans all of that. The tiles' states live in
 * themeSkinUIs, while TumbloThemeCtrl holds the owned themes and carries out the switch.
 */
#include "balldrop/themes/tumblo_theme_skin_ctrl.h"

#include <algorithm>

#include "balldrop/config/tumblo_config.h"
#include "balldrop/dialogs/tumblo_toast_ctrl.h"
#include "balldrop/themes/tumblo_theme_ctrl.h"
#include "engine/ui/button.h"
#include "online/http/request.h"

namespace tumblo {

void ThemeSkinUI::SetPrice() const {
  const bool tokens = IsInTokens(themePrice);
  _this->Child<Text>("goldprice")->SetText(TumbloConfig::GetTokenFormat(themePrice.number));
  _this->Child<Text>("cashprice")->SetNumber(themePrice.number / 100);
  // Both labels are filled first, and then the currency that does not apply is removed for good,
  // so this can run only once on a tile.
  _this->Child(tokens ? "cashobj" : "gold")->DestroyNow();
}

void ThemeSkinUI::RefreshStatue(Ownership status) {
  STATUS = status;
  for (const char* name : {"lock", "price"}) _this->Child(name)->SetActive(status == Ownership::Locked);
  _this->Child("unlock")->SetActive(status != Ownership::Locked);
  _this->Child("inuse")->SetActive(status == Ownership::InUse);
}

void TumbloThemeSkinCtrl::InitUI(Ref<Node> screen) {
  _this = screen;
  screen->OnClick("Top/back", {this, &TumbloThemeSkinCtrl::ClickClose});
  goldNumber.Follow(screen->Child<Text>("Top/goldnumber"), TumbloConfig::COMMON_REWARD_Token);
  cashNumber.Follow(screen->Child<Text>("Top/cashnumber"), TumbloConfig::COMMON_REWARD_Cash);
  themeSkinUIs.clear();
  for (const Ref<Node>& tile : screen->Child("ThemeView")->Children()) InitThemeSelectUI(tile->SiblingIndex(), tile);
  END_SelectName = TumbloThemeCtrl::Instance().themeUseNow;
  useingSkin = END_SelectName;
}

void TumbloThemeSkinCtrl::InitThemeSelectUI(int index, Ref<Node> tile) {
  const TumbloThemeCtrl& themes = TumbloThemeCtrl::Instance();
  // A tile's place in ThemeView decides its theme, so the tiles must stand in the order of
  // TUMBLO_THEMES; a fifth tile would make this throw.
  const std::string name(TumbloThemeCtrl::TUMBLO_THEMES.at(index));
  const bool owned = std::ranges::count(themes.THEME_HAS_PASSED, name) > 0;
  // Prices go by the same index: with two of them, only the first two tiles are priced.
  const bool priced = index < std::ssize(themes.THEME_WORTH);
  // What the server names no price for is not for sale.
  tile->SetActive(owned || priced);
  tile->Get<Button>()->clicked.Add({this, [this, name] { ClickThis(name); }});

  ThemeSkinUI& ui = themeSkinUIs[name] = {tile, priced ? themes.THEME_WORTH[index] : GameGoldState()};
  ui.SetPrice();
  // The theme in use comes first, since it is normally an owned one too.
  ui.RefreshStatue(name == themes.themeUseNow ? Ownership::InUse : owned ? Ownership::Owned : Ownership::Locked);
}

void TumbloThemeSkinCtrl::ClickThis(const std::string& name) {
  // A reference, so the second test sees the state that SelectTheme may just have set: an owned
  // tile becomes InUse and is not taken for a locked one. A tap on the tile in use does nothing.
  const ThemeSkinUI& tile = themeSkinUIs.at(name);
  if (tile.STATUS == Ownership::Owned) SelectTheme(name);
  if (tile.STATUS == Ownership::Locked && CanAffordTheme(tile.themePrice)) BuyTheme(name, tile.themePrice);
}

// While a switch loads, the tile chosen last is marked, though only the first switch goes ahead: the shop is gone with
// its scene a moment later.
void TumbloThemeSkinCtrl::SelectTheme(const std::string& name) {
  if (name == END_SelectName) return;
  themeSkinUIs.at(useingSkin).RefreshStatue(Ownership::Owned);
  themeSkinUIs.at(name).RefreshStatue(Ownership::InUse);
  useingSkin = name;
  TumbloThemeCtrl::Instance().ThemeChange(name);
}

void TumbloThemeSkinCtrl::BuyTheme(const std::string& name, const GameGoldState& price) {
  // The exchange sets the flag and returns its old value: the first tap finds false and goes on,
  // while a second finds true and gets only the message.
  if (std::exchange(isBuying, true)) {
    return TumbloToastCtrl::Instance().ShowToast("You are redeeming now\nplease wait a moment");
  }
  PayFromWallet(price, {this, [this, name](bool paid) {
                          // A refused payment frees the shop at once; a paid one keeps it closed
                          // until the server has answered.
                          isBuying = paid;
                          if (paid) BuyTheme(name);
                        }});
}

void TumbloThemeSkinCtrl::BuyTheme(const std::string& name) {
  const auto unlock = [this, name](const Outcome<TumbloBuyThemeData>& outcome) {
    isBuying = false;
    // The server's list replaces the old one as a whole.
    TumbloThemeCtrl::Instance().SetThemePassedData(outcome.data.themes);
    themeSkinUIs.at(name).RefreshStatue(Ownership::Owned);
    TumbloToastCtrl::Instance().ShowToast("Congratulations!!!\nTheme unlocked successfully!!!");
    // Comes after the tile is marked as owned, because SelectTheme then marks it as in use and
    // starts the switch.
    SelectTheme(name);
  };
  // The price has left the wallet by now.
  Request<TumbloBuyThemeData>("/account/buyTheme", TumbloBuyThemeBody{.theme = name}).SendUntilAccepted({this, unlock});
}

}  // namespace tumblo
