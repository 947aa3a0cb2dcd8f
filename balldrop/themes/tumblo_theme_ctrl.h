// The board's four looks, each a scene of its own: which one is in use, which are owned, and the switch between them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "protocol/common.h"

namespace tumblo {

class TumbloThemeCtrl : public Singleton<TumbloThemeCtrl> {
 public:
  static constexpr char THEME_NAME_NEON[] = "neon";
  static constexpr char THEME_NAME_NATURE[] = "nature";
  static constexpr char THEME_NAME_DARK[] = "dark";
  static constexpr char THEME_NAME_COSY[] = "cosy";
  static constexpr int TUMBLO_ALL_THEMES_NUMBER = 4;
  // The first is the default, and is always owned.
  static constexpr std::array<std::string_view, TUMBLO_ALL_THEMES_NUMBER> TUMBLO_THEMES = {
      THEME_NAME_NEON, THEME_NAME_NATURE, THEME_NAME_DARK, THEME_NAME_COSY};

  std::string themeUseNow = THEME_NAME_NEON;
  // The theme in use has the default buckets and labels.
  bool DEFULT_THEME = true;
  // A switch is under way. The new board clears this when it has started.
  bool CHANGEING = false;
  // In the order of TUMBLO_THEMES.
  std::vector<GameGoldState> THEME_WORTH;
  std::vector<std::string> THEME_HAS_PASSED;

  // Takes up the stored choice.
  void InitTheme();
  void SetThemePassedData(std::vector<std::string> themes);
  std::string_view GetLoadScene() const;
  bool GetIsDefultThemeType() const { return themeUseNow == THEME_NAME_NEON; }
  // Stores the choice, and loads that theme's scene in place of the board.
  void ThemeChange(std::string_view themeName);

 private:
  void Use(std::string_view theme);
};

}  // namespace tumblo
