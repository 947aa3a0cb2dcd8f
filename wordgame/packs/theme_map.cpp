/*
 * Draws a level as a tile with its number and its letters set in a circle, and starts the level on
 * a tap. Tiles and letters both come from pools: SetData takes the letters a tile needs, and
 * Remove returns them before the tile itself. One tile at most is selected, held in the static
 * select_ThemeMap, and Select moves the mark from the old tile to the new one.
 */
#include "wordgame/packs/theme_map.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "engine/ui/button.h"
#include "framework/resources/pool_manager.h"
#include "framework/text/split.h"
#include "online/events/log_event_manager.h"
#include "wordgame/common/routes.h"
#include "wordgame/packs/theme.h"

namespace tumblo {
namespace {

constexpr Color THEME_ONE_MAP_SELECT_BG{0.2f, 0.19215687f, 0.19215687f, 1};
constexpr Color THEME_ONE_MAP_SELECT_LEVEL{0.627451f, 0.627451f, 0.627451f, 1};
constexpr Color THEME_ONE_MAP_NO_SELECT_LEVEL{0.2f, 0.2f, 0.2f, 1};

struct Circle {
  int most_letters;
  float scale;
  float radius;
};

// Picks the first entry that has room for `count` letters: 8 letters take the one for 9, with
// scale 0.7 and radius 53. The entries must stay in ascending order for the search, and the
// INT_MAX at the end ensures that one is found.
Circle CircleFor(int count) {
  constexpr std::array<Circle, 6> kCircles = {
      {{5, 1, 49}, {6, 0.9f, 51}, {7, 0.8f, 53}, {9, 0.7f, 53}, {12, 0.6f, 55}, {INT_MAX, 0.5f, 57}}};
  return *std::ranges::lower_bound(kCircles, count, {}, &Circle::most_letters);
}

}  // namespace

Ref<ThemeWord> ThemeWord::Take() {
  PoolManager::Instance().Define<ThemeWord>(ItemStyle::ThemeWord);
  return PoolManager::Instance().GetPrefab<ThemeWord>(ItemStyle::ThemeWord, "ThemeWord");
}

void ThemeWord::InitData(Ref<Node> parent, Vec2 position, float scale, std::string_view text) {
  mPrefab->SetParent(parent);
  mPrefab->SetPosition(position);
  mPrefab->SetScale(scale);
  mPrefab->Get<Text>()->SetText(text);
}

void ThemeWord::SetSelect(bool select) { mPrefab->Get<Text>()->SetColor(select ? kWhite : kBlack); }

void ThemeWord::Remove() { PoolManager::Instance().RecoveryPrefab(ItemStyle::ThemeWord, this); }

Ref<ThemeMap> ThemeMap::Take() {
  PoolManager::Instance().Define<ThemeMap>(ItemStyle::ThemeMap);
  return PoolManager::Instance().GetPrefab<ThemeMap>(ItemStyle::ThemeMap, "ThemeMap");
}

// Sine gives x and cosine gives y, which puts index 0 at the top. Of 4 letters, index 0 lies at
// (0, 49) and index 1 at (49, 0). `count` must not be 0; SetData calls this only from its loop
// over the letters.
Vec2 ThemeMap::GetWordPosion(int count, int index) {
  const float angle = 6.2831855f / static_cast<float>(count) * static_cast<float>(index);
  const float radius = CircleFor(count).radius;
  return {std::trunc(std::sin(angle) * radius), std::trunc(std::cos(angle) * radius)};
}

float ThemeMap::GetWordScale(int count) { return CircleFor(count).scale; }

void ThemeMap::OnCreate(Ref<Node> instance) { instance->Get<Button>()->clicked.Add({this, &ThemeMap::GoGame}); }

void ThemeMap::SetData(Ref<Node> parent, const MapConfig& config, Color tint) {
  BASE_COLOR = tint;
  level_ = config.level;
  const bool locked = level_ > WordZone::PassLevel + 1;
  mPrefab->SetParent(parent);
  mPrefab->SetScale(1);
  mPrefab->SetName(fmt::format("Level{}", level_));
  mPrefab->Get<Button>()->SetEnabled(!locked);
  mPrefab->Child("lock")->SetActive(locked);
  mPrefab->Child<Text>("level")->SetText(locked ? "" : std::to_string(level_));
  // A locked tile takes no letters from the pool, so its wheel stays empty.
  if (!locked) {
    const std::vector<std::string_view> letters = Split(config.word, WordZone::splitMapChars);
    const int count = static_cast<int>(letters.size());
    for (int i = 0; i < count; ++i) {
      letters_.emplace_back(ThemeWord::Take())
          ->InitData(mPrefab->Child("wordparent"), GetWordPosion(count, i), GetWordScale(count), letters[i]);
    }
  }
  // A pooled tile may still carry the look of a selected one. This runs after the letters are
  // added, so that they get their colour as well.
  SetThisSelect(false);
  if (!locked && level_ == Theme::IN_Theme_Level) Select();
}

void ThemeMap::Select() {
  // The old tile is cleared first, so selecting the same tile again leaves it marked.
  if (select_ThemeMap) select_ThemeMap->SetThisSelect(false);
  select_ThemeMap = this;
  SetThisSelect(true);
}

void ThemeMap::SetThisSelect(bool select) {
  mPrefab->Child("select")->SetActive(select);
  mPrefab->Get<Image>()->SetColor(select ? THEME_ONE_MAP_SELECT_BG : BASE_COLOR);
  mPrefab->Child<Text>("level")->SetColor(select ? THEME_ONE_MAP_SELECT_LEVEL : THEME_ONE_MAP_NO_SELECT_LEVEL);
  for (const Ref<ThemeWord>& letter : letters_) letter->SetSelect(select);
}

void ThemeMap::GoGame() {
  LogEventManager::Instance().UIActionEvent(LogEventType::Questions_Click_GoGame, std::to_string(level_));
  Select();
  // The action holds a copy of the level and has no owner, so it does not depend on this tile,
  // which may be back in the pool by then.
  StartLevel(level_, FindScreen<Theme>(), {kNoOwner, [level = level_] { Theme::IN_Theme_Level = level; }});
}

void ThemeMap::Remove() {
  for (const Ref<ThemeWord>& letter : std::exchange(letters_, {})) letter->Remove();
  // Otherwise the next Select would repaint a tile that may be showing another level by then.
  if (select_ThemeMap.Get() == this) select_ThemeMap = {};
  PoolManager::Instance().RecoveryPrefab(ItemStyle::ThemeMap, this);
}

}  // namespace tumblo
