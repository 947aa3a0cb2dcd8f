/*
 * Shows a series as a row of pack cells and unfolds the levels of one pack under them. Across all
 * rows a single pack is open at a time, held in the statics SHOW_Item and SHOW_OneItem, which are
 * set and cleared together. A tap or a refill leads to SeeThemeMaps, which closes the previous
 * pack, then lays the tiles out from the level cache, or fetches the levels first. CancleSelect
 * folds a row again and hands its tiles back.
 */
#include "wordgame/packs/theme_item.h"

#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "framework/pictures/async_image_download.h"
#include "framework/resources/pool_manager.h"
#include "wordgame/packs/theme.h"

namespace tumblo {
namespace {

constexpr Vec2 BASE_SIZE{1080, 640};
constexpr float ThemeMap_HEIGHT = 132;
constexpr float ThemeMap_SpacingY = 35;
constexpr int kTilesInRow = 5;

// Only the two ends are looked up, not the levels between them.
bool IsCached(LevelRange levels) {
  return WordZone::MapConfigs.contains(levels.startLevel) && WordZone::MapConfigs.contains(levels.endLevel);
}

// A pack opened by hand wins over the selected level. Without one, a selection of 15 opens the
// pack of levels 11 to 20.
bool ShouldBeOpen(const SingleTheme& pack) {
  if (ThemeItem::SHOW_Item_StartLevel != -1) return pack.start_level == ThemeItem::SHOW_Item_StartLevel;
  return pack.start_level <= Theme::IN_Theme_Level && Theme::IN_Theme_Level <= pack.end_level;
}

}  // namespace

void OneItemTheme::InitItem(Ref<Node> cell, Action SeeMap) {
  cell_ = cell;
  cell->Get<Button>()->clicked.Add(std::move(SeeMap));
  themebg = cell->Child<Image>("themebg");
  defultSprite = themebg->GetSprite();
}

void OneItemTheme::SetData(const SingleTheme& pack, Color tint) {
  levels_ = {pack.start_level, pack.end_level};
  // With PassLevel 41, a pack that starts at 42 can be played and one that starts at 43 is locked.
  const bool locked = pack.start_level > WordZone::PassLevel + 1;
  SetSelectEnable(false);
  cell_->Child<Text>("toptext")->SetText(locked ? "" : pack.second_category.Str());
  cell_->Child<Text>("buttomtext")->SetText(locked ? "" : pack.describe.Str());
  cell_->Child("lock")->SetActive(locked);
  cell_->Get<Button>()->SetEnabled(!locked);
  // The cell may still show an earlier pack's picture, so it goes back to its default one under
  // the series' tint. A locked cell stays that way; for the others, the untint action turns the
  // tint to white, which leaves a picture in its own colours.
  themebg->SetSprite(defultSprite);
  themebg->SetColor(tint);
  if (locked) return;
  const Action untint{this, [this] { themebg->SetColor(kWhite); }};
  AsyncImageDownload::Instance().SetAsyncHeadImage(pack.theme_url, themebg, untint, defultSprite);
}

Ref<ThemeItem> ThemeItem::Take(Ref<Node> parent) {
  PoolManager::Instance().Define<ThemeItem>(ItemStyle::ThemeItem);
  const Ref<ThemeItem> row = PoolManager::Instance().GetPrefab<ThemeItem>(ItemStyle::ThemeItem, "ThemeItem");
  row->mPrefab->SetParent(parent);
  return row;
}

void ThemeItem::OnCreate(Ref<Node> instance) {
  // The cells are matched to the grid's children by position. Capturing a cell by reference holds
  // because the cells sit in the row's own fixed array.
  for (int i = 0; OneItemTheme & cell : itemThemes) {
    cell.InitItem(instance->Child("ThemeGrid")->ChildAt(i++), {this, [this, &cell] { SeeMapsDetial(cell); }});
  }
}

void ThemeItem::SetNData(const ThemeSeries& series) {
  const std::vector<SingleTheme>& packs = series.sub_categories;
  mPrefab->SetActive(!packs.empty());
  if (packs.empty()) return;
  colors_ = PackColors::Of(series.category_color);
  all_levels_ = {packs.front().start_level, packs.back().end_level};
  mPrefab->Child<Image>("Top")->SetColor(colors_.ThemeTopColor);
  mPrefab->Child<Text>("Top/name")->SetText(series.first_category);
  mPrefab->Child("Top/passed")->SetActive(WordZone::PassLevel >= all_levels_.endLevel);
  if (!series.theme_icon.IsEmpty()) {
    AsyncImageDownload::Instance().SetAsyncHeadImage(series.theme_icon, mPrefab->Child<Image>("Top/icon"));
  }

  // Folds the row before it is refilled, so that no tile of its earlier levels remains.
  // SHOW_Item_StartLevel is left as it was, and the loop below opens that pack again.
  CancleSelect();
  for (std::size_t i = 0; i < THEMES; ++i) {
    // With 3 packs, the fourth and fifth cells are hidden.
    itemThemes[i].SetVisible(i < packs.size());
    if (i >= packs.size()) continue;
    itemThemes[i].SetData(packs[i], colors_.ThemeIconColor);
    if (ShouldBeOpen(packs[i])) SeeThemeMaps(itemThemes[i], false);
  }
}

// A tap on another pack opens it, and a tap on the open one closes it. OnSelect(false) then also
// ends the wait for levels that were still on their way.
void ThemeItem::SeeMapsDetial(OneItemTheme& cell) {
  // No level is -1, so the tiles laid out after a tap start unselected.
  Theme::IN_Theme_Level = -1;
  if (SHOW_OneItem.Get() != &cell) return SeeThemeMaps(cell, true);
  SHOW_Item_StartLevel = -1;
  CancleSelect();
  OnSelect(false);
}

void ThemeItem::SeeThemeMaps(OneItemTheme& cell, bool animation) {
  const LevelRange levels = cell.Levels();
  // Within a row, the height goes straight from one pack's to the other's.
  if (SHOW_Item && (SHOW_Item.Get() != this || !IsCached(levels))) SHOW_Item->CancleSelect();
  // CancleSelect above may have emptied this already. When it was skipped, the row's previous cell
  // is still marked.
  if (SHOW_OneItem) SHOW_OneItem->SetSelectEnable(false);
  SHOW_Item = this;
  SHOW_OneItem = cell;
  SHOW_Item_StartLevel = levels.startLevel;
  cell.SetSelectEnable(true);
  ShowRange(levels);
  if (IsCached(levels)) return SetSeeData(levels, animation);

  OnSelect(true);
  const auto lay_out = [this, &cell, levels, animation] {
    // The pack may have been closed meanwhile.
    if (SHOW_OneItem.Get() == &cell) SetSeeData(levels, animation);
  };
  // Any fetch ends up here, and another may well bring the levels first.
  WordZone::LevelConfigOver = {this, [levels, lay_out] {
                                 if (!IsCached(levels)) return;
                                 lay_out();
                                 // Comes last because lay_out is itself a capture of the action
                                 // stored in this slot.
                                 WordZone::LevelConfigOver = {};
                               }};
  // When the server has only some of them, there is nothing more to wait for.
  WordZone::LoadLevelConfig(levels, {this, [levels, lay_out] {
                                       if (!IsCached(levels)) lay_out();
                                     }});
}

void ThemeItem::SetSeeData(LevelRange levels, bool animation) {
  OnSelect(false);
  RecoveryThemeMaps();
  const auto& cache = WordZone::MapConfigs;
  // The cache is ordered by level, so this walks the range from its first cached level and passes
  // over gaps. A range that came only in part is laid out with what there is.
  for (auto level = cache.lower_bound(levels.startLevel); level != cache.end() && level->first <= levels.endLevel;
       ++level) {
    themeMaps.emplace_back(ThemeMap::Take())
        ->SetData(mPrefab->Child("questions"), level->second, colors_.ThemeIconColor);
  }
  // Rounds up to whole rows: 10 tiles give (10 + 4) / 5 = 2, and 11 give 3.
  AdaptHeight((static_cast<int>(themeMaps.size()) + kTilesInRow - 1) / kTilesInRow, animation);
}

void ThemeItem::CancleSelect() {
  RecoveryThemeMaps();
  AdaptHeight(0, false);
  ShowRange(all_levels_);
  // A row without the open pack stops here, because SHOW_OneItem then belongs to another row or is
  // empty.
  if (SHOW_Item.Get() != this) return;
  SHOW_OneItem->SetSelectEnable(false);
  SHOW_OneItem = {};
  SHOW_Item = {};
}

void ThemeItem::RecoveryThemeMaps() {
  // The list is emptied before the tiles go back, so a tile is not handed to the pool twice.
  for (const Ref<ThemeMap>& tile : std::exchange(themeMaps, {})) tile->Remove();
}

void ThemeItem::AdaptHeight(int addRows, bool doAnimation) {
  // Three rows of tiles make 640 + (132 + 35) * 3 = 1141.
  const Vec2 size{BASE_SIZE.x, BASE_SIZE.y + (ThemeMap_HEIGHT + ThemeMap_SpacingY) * static_cast<float>(addRows)};
  // A resize still running would otherwise go on towards its old height and undo the new one.
  Tween::KillAll(mPrefab);
  if (doAnimation) {
    Tween::Resize(mPrefab, size, 0.2f);
  } else {
    mPrefab->SetSize(size);
  }
}

void ThemeItem::ShowRange(LevelRange levels) {
  mPrefab->Child<Text>("Top/level")->SetText(fmt::format("Level {0}-{1}", levels.startLevel, levels.endLevel));
}

}  // namespace tumblo
