/*
 * Turns pointer events from the letter tiles into a swipe that selects tiles, spells them in the
 * bubble and joins them with lines. A player's swipe runs from OnDownWord through OnEnterWord to
 * OnUpWord, which hands the word to StartCheckAnswer. The demonstration is a routine that drives
 * the same StartSwipe and AddToSwipe, and swiper_ records which of the two owns the current swipe.
 * InitObj has to come first, since even CreateWord and GameOver go through StopTip, which uses the
 * hand and the bubble.
 */
#include "wordgame/wheel/word_manager.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/random.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/split.h"
#include "framework/timing/game_util.h"
#include "wordgame/word_zone.h"

namespace tumblo {
namespace {

struct WheelSize {
  int most_tiles;
  float radius;
  float tile_scale;
};

// Rows must stay sorted by most_tiles for the binary search in SizeFor. The last row takes
// whatever count is left, so the search finds a row for any number of tiles.
constexpr std::array<WheelSize, 8> kWheelSizes = {{
    {4, 200, 1},
    {6, 210, 0.75f},
    {8, 230, 0.5f},
    {10, 235, 0.4375f},
    {12, 240, 0.375f},
    {14, 245, 0.3125f},
    {16, 250, 0.25f},
    {std::numeric_limits<int>::max(), 250, 0.1f},
}};

constexpr std::size_t kDemonstratedLetters = 3;
constexpr Vec2 kHandOffset{70, -40};

const WheelSize& SizeFor(int count) {
  // Picks the first row whose most_tiles is not below the count: 5 and 6 tiles both get radius 210
  // and scale 0.75, and 7 moves on to the next row.
  return *std::ranges::lower_bound(kWheelSizes, count, {}, &WheelSize::most_tiles);
}

}  // namespace

std::vector<Vec2> WordManager::GetWordPosion(int count) {
  const float radius = SizeFor(count).radius;
  std::vector<Vec2> slots;
  for (int i = 0; i < count; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> / static_cast<float>(count) * static_cast<float>(i);
    // Sine for x and cosine for y put slot 0 at the top and go round clockwise. Four tiles give
    // (0, 200), (200, 0), (0, -200) and (-200, 0). The casts cut fractions off towards zero, and a
    // count of 0 returns an empty list before anything is divided by it.
    slots.emplace_back(static_cast<int>(radius * std::sin(angle)), static_cast<int>(radius * std::cos(angle)));
  }
  return slots;
}

float WordManager::GetWordScale(int count) { return SizeFor(count).tile_scale; }

void WordManager::InitObj(Ref<Node> wheel) {
  _this = wheel;
  LinerParent = wheel->Child("LinerParent");
  WordTip = wheel->Child("WordTip");
  wordValue.InitObj(wheel->Child("SelectShow"));
}

void WordManager::CreateWord(std::string_view selectWord) {
  GameOver();
  const std::vector<std::string_view> letters = Split(selectWord, WordZone::splitMapChars);
  const auto count = static_cast<int>(letters.size());
  const std::vector<Vec2> slots = GetWordPosion(count);
  for (int i = 0; i < count; ++i) {
    const Ref<Word> tile = words.emplace_back(Word::Take());
    tile->InitData(_this, slots[i], GetWordScale(count), letters[i]);
    tile->PointDown = {this, &WordManager::OnDownWord};
    tile->PointEnter = {this, &WordManager::OnEnterWord};
    tile->PointUp = {this, &WordManager::OnUpWord};
  }
}

void WordManager::GameOver() {
  StopTip();
  for (const Ref<Word>& tile : words) tile->Remove();
  words.clear();
}

void WordManager::CanSelect(bool can) {
  canSelect = can;
  // A swipe by the demonstrating hand goes on, since it does not depend on the player's
  // permission.
  if (!can && swiper_ == Swiper::Player) DropSwipe();
}

void WordManager::ClearWordValue(bool showAnimation) {
  if (swiper_ == Swiper::Nobody) wordValue.ClearValue(showAnimation);
}

void WordManager::OnDownWord(Word& tile) {
  // isTiping is already set during the second before the hand appears, so a press cannot slip in
  // ahead of the demonstration.
  if (canSelect && !isTiping) StartSwipe(tile, Swiper::Player);
}

void WordManager::OnEnterWord(Word& tile) {
  // A selected tile is passed over, so the player's swipe takes a tile at most once, and going
  // back over it does not undo a letter.
  if (swiper_ == Swiper::Player && !tile.IsSelected()) AddToSwipe(tile);
}

void WordManager::OnUpWord() {
  // The swipe may have been dropped while the pointer was down, for instance by CanSelect(false);
  // its release then submits nothing.
  if (swiper_ != Swiper::Player) return;
  EndSwipe();
  // EndSwipe leaves the bubble's text, so the word can still be read here. Ending first also lets
  // the callback use ClearWordValue, which does nothing during a swipe. The word is passed as a
  // copy, so clearing the bubble does not change it.
  StartCheckAnswer(std::string(wordValue.Value()));
}

void WordManager::StartSwipe(Word& tile, Swiper swiper) {
  // Also empties the bubble, which may still spell the last answer; otherwise the new letters
  // would be added to it.
  DropSwipe();
  swiper_ = swiper;
  AddToSwipe(tile);
}

void WordManager::AddToSwipe(Word& tile) {
  SoundManager::inst().PlaySound("com", "SlideLetter");
  tile.SetThistate(true);
  wordValue.SetOneValue(tile.Letter());
  // The previous line stops following the pointer and is pinned to this tile, before a new loose
  // line starts from it.
  if (!liners.empty()) {
    liners.back()->StopDraw();
    liners.back()->ConnectTwoPoints(tile.Slot());
  }
  const Ref<Liner> linering = liners.emplace_back(Liner::Take());
  linering->InitLiner(LinerParent, tile.Slot());
  // In a demonstration StartTip moves the loose end itself, to keep it at the hand's fingertip.
  if (swiper_ == Swiper::Player) linering->StratDraw();
}

void WordManager::EndSwipe() {
  swiper_ = Swiper::Nobody;
  for (const Ref<Liner>& liner : liners) liner->Remove();
  liners.clear();
  for (const Ref<Word>& tile : words) tile->SetThistate(false);
}

void WordManager::DropSwipe() {
  EndSwipe();
  wordValue.ClearValue(false);
}

bool WordManager::isReSorting() const {
  return std::ranges::any_of(words, [](Ref<Word> tile) { return tile->IsMoving(); });
}

void WordManager::ReSortWord() {
  if (isReSorting()) return;
  std::vector<Vec2> slots = GetWordPosion(static_cast<int>(words.size()));
  for (const Ref<Word>& tile : words) {
    // Slots are drawn without being put back, so no two tiles share one. A tile may draw the slot
    // it is already in.
    const auto slot = slots.begin() + Random::Range(0, static_cast<int>(slots.size()));
    tile->DoResetMove(*slot);
    slots.erase(slot);
  }
}

void WordManager::DoWordTip(std::string tipWord) {
  // If a demonstration is running, this reports its end through TIPCall(false) before the new one
  // reports its start.
  StopTip();
  isTiping = true;
  TIPCall(true);
  demonstration_ = StartRoutine(this, StartTip(std::move(tipWord)));
}

// None when the wheel lacks one of the letters.
std::vector<Ref<Word>> WordManager::TilesOf(std::string_view word) const {
  std::vector<Ref<Word>> tiles;
  for (const char letter : word) {
    const auto tile = std::ranges::find(words, std::string(1, letter), [](Ref<Word> it) { return it->Letter(); });
    if (tile == words.end()) return {};
    tiles.push_back(*tile);
  }
  return tiles;
}

Routine WordManager::StartTip(std::string tipWord) {
  co_await Seconds(1);
  // Looked up after the wait, in the tiles of that moment. A word shorter than three letters is
  // drawn whole, and an empty result skips straight to StopTip.
  const std::vector<Ref<Word>> tiles = TilesOf(tipWord.substr(0, kDemonstratedLetters));
  if (!tiles.empty()) {
    WordTip->SetPosition(tiles.front()->Slot() + kHandOffset);
    WordTip->MoveToFront();
    WordTip->SetActive(true);
    co_await Seconds(2);
    WordTip->Get<Animation>()->Pause();
    StartSwipe(*tiles.front(), Swiper::Hand);
    // Slots have the offset added to place the hand, so it is taken off again to find the
    // fingertip. For a tile at (0, 200) the hand stands at (70, 160).
    const Action draw_to_fingertip{this,
                                   [this] { liners.back()->ConnectTwoPoints(WordTip->Position() - kHandOffset); }};
    for (std::size_t i = 1; i < tiles.size(); ++i) {
      Tween::Move(WordTip, tiles[i]->Slot() + kHandOffset, 1).SetEase(Ease::InOutSine).OnUpdate(draw_to_fingertip);
      co_await Seconds(1);
      // AddToSwipe makes a new line the last one, and a late update of the old tween would then
      // pull at that line instead.
      Tween::KillAll(WordTip);
      AddToSwipe(*tiles[i]);
    }
    co_await Seconds(1);
  }
  // This stops the very routine it is called from, so it has to remain the last step.
  StopTip();
}

void WordManager::StopTip() {
  GameUtil::StopDelay(demonstration_);
  Tween::KillAll(WordTip);
  WordTip->SetActive(false);
  DropSwipe();
  // The flag is cleared before the call, so the end is reported once per demonstration, and not at
  // all when GameOver or CreateWord come here without one.
  if (std::exchange(isTiping, false)) TIPCall(false);
}

}  // namespace tumblo
