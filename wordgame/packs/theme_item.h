// A series on the level-pack screen: its packs side by side, and under them the levels of the one that is open.
#pragma once

#include <array>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "framework/resources/base_loader.h"
#include "wordgame/packs/pack_colors.h"
#include "wordgame/packs/theme_map.h"
#include "wordgame/word_zone.h"

namespace tumblo {

// A pack's cell.
class OneItemTheme : public Tracked {
 public:
  void InitItem(Ref<Node> cell, Action SeeMap);
  void SetData(const SingleTheme& pack, Color tint);
  void SetVisible(bool visible) { cell_->SetActive(visible); }
  void SetSelectEnable(bool selected) { cell_->Child("ThemeSelect")->SetActive(selected); }
  LevelRange Levels() const { return levels_; }

 private:
  Ref<Node> cell_;
  Ref<Image> themebg;
  Sprite defultSprite;
  LevelRange levels_;
};

class ThemeItem : public PooledItem {
 public:
  // The first level of the open pack; with -1, the pack of Theme::IN_Theme_Level opens.
  static inline int SHOW_Item_StartLevel = -1;
  // The row of the open pack.
  static inline Ref<ThemeItem> SHOW_Item;

  // Whether it is waiting for levels.
  Callback<bool> OnSelect;

  // From the pool.
  static Ref<ThemeItem> Take(Ref<Node> parent);

  void SetNData(const ThemeSeries& series);
  // As a tap on that pack.
  void AutoClick(int index) { SeeMapsDetial(itemThemes.at(index)); }

 private:
  static constexpr std::size_t THEMES = 5;
  static inline Ref<OneItemTheme> SHOW_OneItem;

  void OnCreate(Ref<Node> instance) override;
  void SeeMapsDetial(OneItemTheme& cell);
  void SeeThemeMaps(OneItemTheme& cell, bool animation);
  void SetSeeData(LevelRange levels, bool animation);
  void CancleSelect();
  void RecoveryThemeMaps();
  void AdaptHeight(int addRows, bool doAnimation);
  void ShowRange(LevelRange levels);

  std::array<OneItemTheme, THEMES> itemThemes;
  std::vector<Ref<ThemeMap>> themeMaps;
  LevelRange all_levels_;
  PackColors colors_;
};

}  // namespace tumblo
