/*
 * Turns a level's text into a board of blocks, fills in words as they are found, and clears the
 * board again. MapReader is the way in: it drops the old board, builds the new one and replays the
 * saved words. Swiped words, words completed by other letters and saved words all go through
 * Place, which marks the answer, extends the saved text and tests for a win. Placing a swiped word
 * can complete crossing words, so Place may run again inside itself, and a win listener may clear
 * the board before the outer call resumes.
 */
#include "wordgame/board/map_manager.h"

#include <algorithm>

#include "engine/io/prefs.h"
#include "framework/config/game_config.h"
#include "framework/sound/sound_manager.h"
#include "framework/timing/game_util.h"
#include "wordgame/common/notch.h"
#include "wordgame/meaning/meaning.h"
#include "wordgame/rewards/currency_tip.h"

namespace tumblo {
namespace {

// What the wheel and its buttons take of the screen's height.
constexpr int kRoomBelow = 925;
constexpr float kFireworksScale = 4;
constexpr int kShakes = 3;
constexpr float kExitStagger = 0.03f;

// The top bar, and the mode's panel under it.
int RoomAbove(GAMEType mode) { return mode == GAMEType::Normal ? 120 : mode == GAMEType::Challenge ? 220 : 300; }

}  // namespace

// Compares blocks by address, so another cell with the same letter does not count.
bool MapManager::Answer::Holds(const Block& block) const {
  return std::ranges::find(blocks, &block, &Ref<Block>::Get) != blocks.end();
}

void MapManager::ShowMapError(int level) {
  CurrencyTip::GetInstance()->SetTip(fmt::format("Game map error,Please report the error,Level:{}", level));
}

// Has to run before MapReader, whose first step already reaches for these nodes.
void MapManager::InitObj(Ref<Node> board) {
  _this = board;
  TipTip = board->Child("TipTip");
  aniTiger = board->Child("anitiger");
  bombObj = board->Child("fireworks");
  // DoBombTip only shows the node; it is the end of this animation that hands out the letter
  // hints.
  bombObj->Get<Animation>()->completed.Add({this, &MapManager::CheckBOMBOver});
}

// The old board goes first, so after a false return there is no board at all. The mode and level
// must be set before MapCreate and ReproduceBlockValue, which take the layout, the key and the
// saved text's prefix from them.
bool MapManager::MapReader(const MapConfig& mapConfig, GAMEType gameType) {
  GameOver(OverState::Replaced);
  GAME_Type = gameType;
  level_ = mapConfig.level;
  std::string question = mapConfig.question;
  if (gameType == GAMEType::VSGame) std::ranges::replace(question, LevelGrid::kTigerCell, LevelGrid::kEmptyCell);
  const std::optional<LevelGrid> grid = LevelGrid::Read(question, mapConfig.answers);
  if (!grid) return false;
  MapCreate(*grid);
  ReproduceBlockValue();
  return true;
}

// Blocks are made in the order of the grid's cells, so an answer's cell indices also address
// MapBlocks. A board scale of 0.5 gives the fireworks 8, which shows as 4 again.
void MapManager::MapCreate(const LevelGrid& grid) {
  // The fireworks keep their size on the screen.
  bombObj->SetScale(kFireworksScale / AdaptationScreen(grid));
  for (const LevelGrid::Cell& cell : grid.cells) {
    const Ref<Block> block = MapBlocks.emplace_back(Block::Take());
    block->Init(_this, grid.PositionOf(cell), cell);
    block->thisClick = {this, &MapManager::ClickBlock};
    block->tigerFill = {this, &MapManager::OnFillTigerBlock};
  }
  EmptyBlocks = MapBlocks;
  for (const LevelGrid::Answer& found : grid.answers) {
    Answer& answer = AllMapValue.emplace_back(Answer{.text = found.text, .vertical = found.vertical});
    for (const int index : found.cells) answer.blocks.push_back(MapBlocks[index]);
  }
  _this->Get<Animation>()->Restart();
}

// Fits the grid between the bars and the wheel, and centres it there. With a height of 1920, no
// notch and the normal mode, 120 is taken above and 875 is left, so the centre lies at about 960 -
// 120 - 437 = 403 above the middle.
float MapManager::AdaptationScreen(const LevelGrid& grid) {
  const int above = NotchHeight() + RoomAbove(GAME_Type);
  const int MaxArea_Y = GameConfig::GameEndHeight - above - kRoomBelow;
  const float scale = grid.ScaleFor(MaxArea_Y);
  _this->SetPosition({0, GameConfig::GameEndHeight / 2 - above - MaxArea_Y / 2});
  _this->SetScale(scale);
  return scale;
}

// Replays the saved words through Place, which writes the text anew: "12:" grows to "12:CAT-" and
// so on. The old text must be read before it is blanked, and a word that is not on the board drops
// out.
void MapManager::ReproduceBlockValue() {
  ReproduceSaveValue = fmt::format("{}:", level_);
  const std::string saved = PrefsName() ? Prefs::GetString(PrefsName()) : "";
  SavePrefsValue("");

  // The words collected their tigers when they were first found, so the tigers step aside.
  std::vector<Ref<Block>> tigers = MapBlocks;
  std::erase_if(tigers, [](Ref<Block> block) { return !block->IsTiger(); });
  for (const Ref<Block>& block : tigers) block->SetTigerState(false);
  for (const std::string& word : SavedWords(saved, level_)) Place(word, Source::SavedProgress);
  // Also true if a win listener has already cleared the board. Past this line there is an empty
  // cell for RandomEmptyBlock to pick.
  if (IS_Win()) return;
  for (const Ref<Block>& block : tigers) {
    if (block->IsEmpty()) {
      block->SetTigerState(true);
    } else if (CanSetTiger) {
      RandomEmptyBlock()->SetTigerState(true);
    }
  }
}

// A match keeps no progress.
const char* MapManager::PrefsName() const {
  // Null means that nothing is read or written, so callers test for it.
  if (GAME_Type == GAMEType::VSGame) return nullptr;
  return GAME_Type == GAMEType::Normal ? PrefsName_NORMAL : PrefsName_CHALLENGE;
}

void MapManager::SavePrefsValue(std::string_view text) const {
  if (PrefsName()) Prefs::SetString(PrefsName(), text);
}

// The exit loop reads MapBlocks by index, so it is stopped before the list is cleared. Raising the
// count at the end tells any unfinished move that its board is gone.
void MapManager::GameOver(OverState overState) {
  if (overState == OverState::Won) SavePrefsValue("");
  StopEffects();
  GameUtil::StopDelay(exit_);
  for (const Ref<Block>& block : MapBlocks) block->Remove();
  MapBlocks.clear();
  EmptyBlocks.clear();
  AllMapValue.clear();
  won_ = false;
  ++ended_boards_;
}

void MapManager::DoExitAnimation(Action animationOver) {
  StopEffects();
  exit_ = GameUtil::DelayLoop(static_cast<int>(MapBlocks.size()), kExitStagger,
                              {this, [this](int i) { MapBlocks[i]->DoExitGame(); }}, std::move(animationOver));
}

void MapManager::CheckSelectWord(const std::string& selectWord) {
  const auto answer = std::ranges::find(AllMapValue, selectWord, &Answer::text);
  const bool isRight = answer != AllMapValue.end();
  // Place returns false only when it has changed nothing, so `answer` is still valid inside. After
  // a true return it may dangle.
  if (isRight && !Place(selectWord, Source::Swipe)) {
    std::vector<Ref<Node>> objects;
    for (const Ref<Block>& block : answer->blocks) {
      block->KillAnimation();
      objects.push_back(block->getThis());
    }
    (answer->vertical ? AnimationManager::DoCyclicSlosh_X : AnimationManager::DoCyclicSlosh_Y)(objects, kShakes);
  }
  SelectCheckOver(selectWord, isRight);
}

// False when the word is not missing from the board.
bool MapManager::Place(const std::string& word, Source source) {
  const int board = ended_boards_;
  bool was_missing = false;
  // By index: the level may end while a word is placed, and the list with it.
  for (std::size_t i = 0; i < AllMapValue.size(); ++i) {
    // A text that stands twice on the board is filled in at both places by one swipe, yet saved
    // once.
    if (AllMapValue[i].placed || AllMapValue[i].text != word) continue;
    was_missing = true;
    SetBlockValue(AllMapValue[i], source);
  }
  // After a win has blanked the progress, going on would save the finished level's words again.
  if (!was_missing || ended_boards_ != board) return was_missing;
  ReproduceSaveValue += word + WordZone::splitMapChars;
  SavePrefsValue(ReproduceSaveValue);
  // Comes after the save, so that a win has the last say and leaves the progress blank.
  CheckWin();
  return true;
}

void MapManager::SetBlockValue(Answer& answer, Source source) {
  // Set before any letter, or the crossing check below would find this same word complete and
  // place it again.
  answer.placed = true;
  // Completing a crossing word may end the level, and the answer with it.
  const Answer placed = answer;
  const int board = ended_boards_;
  std::vector<AnimationManager::LetterCell> looks;
  for (const Ref<Block>& block : placed.blocks) {
    block->SetCharacter();
    block->AddBlockInWords(placed.text);
    block->SetRedState(true);
    std::erase(EmptyBlocks, block);
    // Only a swipe needs this. A completed word brings no new letters, and crossing words were
    // saved in their own right.
    if (source == Source::Swipe) CheckLetterTipToWord(*block, true);
    if (ended_boards_ != board) return;
    looks.push_back(block->Looks());
  }
  if (source != Source::SavedProgress) AnimationManager::DoFillBlock(looks, placed.text);
}

void MapManager::SelectCheckOver(const std::string& word, bool isRight) {
  CheckWordRight(word, isRight);
  SoundManager::inst().PlaySound("com", isRight ? "WordRight" : "WordError");
}

// The erase counts when the letter completes no word: the cell would otherwise be offered to later
// hints and hold back the win.
void MapManager::SetOneLetterTip(Block& block) {
  block.SetCharacter();
  std::erase(EmptyBlocks, Ref(block));
  CheckLetterTipToWord(block, true);
}

// Whether the cell's letter completes a missing word. With `fillBlock`, every such word is placed.
bool MapManager::CheckLetterTipToWord(const Block& block, bool fillBlock) {
  // The block itself counts as known even while empty, so a direct hint can ask beforehand. In CAT
  // with C and T filled, asking at A gives true.
  const auto is_known = [&](Ref<Block> other) { return other.Get() == &block || !other->IsEmpty(); };
  // A copy, for a word that is placed may end the level.
  const std::vector<Answer> answers = AllMapValue;
  const int board = ended_boards_;
  bool completes = false;
  for (const Answer& answer : answers) {
    if (ended_boards_ != board) break;
    if (answer.placed || !answer.Holds(block) || !std::ranges::all_of(answer.blocks, is_known)) continue;
    completes = true;
    // The copy may be out of date: if an equal text was placed earlier in this loop, Place returns
    // false and no second verdict follows.
    if (fillBlock && Place(answer.text, Source::Completion)) SelectCheckOver(answer.text, true);
  }
  return completes;
}

void MapManager::CheckWin() {
  // An empty list counts as won, and GameOver resets won_, so callers first make sure that their
  // board still stands. The exchange keeps a second call on the same board from announcing the win
  // again.
  if (!IS_Win() || std::exchange(won_, true)) return;
  for (const Ref<Block>& block : MapBlocks) block->SetRedState(true);
  UserWin();
}

void MapManager::ClickBlock(Block& block, Block::Click status) {
  if (status == Block::Click::DirectTip) return SelectDirectTip(block);
  ShowScreen<Meaning>()->SetData(block.GetBlockInWords());
}

}  // namespace tumblo
