/*
 * Keeps the theme in use and turns it into the scene to load, both at the start and on a switch.
 * InitTheme and ThemeChange check a name against the scene table before Use takes it, which is
 * what lets GetLoadScene look it up without a check of its own.
 */
#include "balldrop/themes/tumblo_theme_ctrl.h"

#include <map>

#include "balldrop/dialogs/tumblo_toast_ctrl.h"
#include "balldrop/wallet/tumblo_assets_ctrl.h"
#include "engine/io/prefs.h"
#include "engine/scene/scene.h"

namespace tumblo {
namespace {

constexpr char THEME_USE_NOW_STORE_NAME[] = "gametheme";

const std::map<std::string_view, std::string_view> THEME_TO_SCENE = {
    {TumbloThemeCtrl::THEME_NAME_NEON, "TumbloNeon"},
    {TumbloThemeCtrl::THEME_NAME_NATURE, "TumbloNature"},
    {TumbloThemeCtrl::THEME_NAME_DARK, "TumbloDark"},
    {TumbloThemeCtrl::THEME_NAME_COSY, "TumbloCosy"},
};

}  // namespace

void TumbloThemeCtrl::InitTheme() {
  const std::string stored = Prefs::GetString(THEME_USE_NOW_STORE_NAME);
  // An empty or unknown stored name falls back to neon.
  Use(THEME_TO_SCENE.contains(stored) ? stored : THEME_NAME_NEON);
}

void TumbloThemeCtrl::SetThemePassedData(std::vector<std::string> themes) {
  THEME_HAS_PASSED = std::move(themes);
  THEME_HAS_PASSED.emplace_back(THEME_NAME_NEON);
}

std::string_view TumbloThemeCtrl::GetLoadScene() const { return THEME_TO_SCENE.at(themeUseNow); }

void TumbloThemeCtrl::ThemeChange(std::string_view themeName) {
  if (CHANGEING) return;
  if (themeName == themeUseNow) return TumbloToastCtrl::Instance().ShowToast("In Use");
  if (!THEME_TO_SCENE.contains(themeName)) return;

  // Set before the load, so that a further choice is dropped until the new board clears it.
  CHANGEING = true;
  Use(themeName);
  Prefs::SetString(THEME_USE_NOW_STORE_NAME, themeUseNow);
  // The screens' controllers outlive the scene, and would go on writing to its texts.
  TumbloAssetsCtrl::Instance().RemoveAllAeestsCalls();
  Scene::LoadInBackground(GetLoadScene());
}

void TumbloThemeCtrl::Use(std::string_view theme) {
  themeUseNow = theme;
  DEFULT_THEME = themeUseNow == THEME_NAME_NEON || themeUseNow == THEME_NAME_DARK;
}

}  // namespace tumblo
