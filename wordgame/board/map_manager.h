// The crossword board: it lays a level out, places the words that are found and keeps the progress. Its hints and
// tigers are in map_hints.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/motion/animation.h"
#include "engine/motion/routine.h"
#include "wordgame/board/block.h"
#include "wordgame/word_zone.h"

namespace tumblo {

// How a level ends.
enum class OverState { Quit, Won, Replaced };

class MapManager : public Tracked {
 public:
  static constexpr char PrefsName_NORMAL[] = "ReproduceValue";
  static constexpr char PrefsName_CHALLENGE[] = "ReChallengeValue";
  // Set once the first direct hint has shown its pointer.
  static constexpr char kGuideKey[] = "UserGuide";

  // Once a level, before the verdict on the word that completed it.
  Action UserWin;
  // The verdict on a word, swiped or completed by other letters: whether it is one of the answers.
  Callback<const std::string&, bool> CheckWordRight;
  // The cell of a direct hint has been chosen.
  Action DirectTipOver;
  // A tiger has been collected. The listener sets CanSetTiger.
  Action FillTiger;
  // With false when a tiger's flight starts, and true when it is over.
  Callback<bool> TigerAnimation;
  // Where collected tigers fly to, and whether another one then comes back.
  Ref<Node> top_TigerFly_End;
  // Whether a caught tiger is followed by another. Set before a level is read, as its saved words may need one.
  bool CanSetTiger = false;

  static void ShowMapError(int level);

  void InitObj(Ref<Node> board);
  // Builds the level in place of the last, with the words of its saved progress. False for a malformed one.
  [[nodiscard]] bool MapReader(const MapConfig& mapConfig, GAMEType gameType);
  // Only a win drops the saved progress.
  void GameOver(OverState overState);
  void DoExitAnimation(Action animationOver);

  // A swiped word.
  void CheckSelectWord(const std::string& selectWord);
  bool IS_Win() const { return EmptyBlocks.empty(); }
  // Not while a tiger flies.
  bool CanExit() const { return !tiger_flight_; }

  void SetLetterTip();
  void SetWordTip();
  // Waits for a tap on an unfilled cell.
  void StartDirectTip();
  void StopDirectTip();
  // Fireworks, and then several letter hints.
  void DoBombTip();

 private:
  struct Answer {
    std::string text;
    std::vector<Ref<Block>> blocks;
    bool vertical = false;
    bool placed = false;

    bool Holds(const Block& block) const;
  };

  // How a word has come to be placed.
  enum class Source { Swipe, Completion, SavedProgress };

  void MapCreate(const LevelGrid& grid);
  float AdaptationScreen(const LevelGrid& grid);
  void ReproduceBlockValue();
  const char* PrefsName() const;
  void SavePrefsValue(std::string_view text) const;
  bool Place(const std::string& word, Source source);
  void SetBlockValue(Answer& answer, Source source);
  void SelectCheckOver(const std::string& word, bool isRight);
  void SetOneLetterTip(Block& block);
  bool CheckLetterTipToWord(const Block& block, bool fillBlock);
  void CheckWin();
  void ClickBlock(Block& block, Block::Click status);

  void Reveal(Block& block);
  Ref<Block> GetNoTigerBlock() const;
  void SelectDirectTip(Block& selectBlock);
  void SetBlockClickTipStatues(Block::Click status);
  void DoFirstTip();
  void CheckBOMBOver();
  void StopEffects();
  void OnFillTigerBlock(Block& tigerBlock);
  Routine FlyTiger(Vec2 start);
  void SetTiger(const Block& selectBlock);
  Ref<Block> RandomEmptyBlock() const;

  Ref<Node> _this;
  Ref<Node> TipTip;
  Ref<Node> bombObj;
  Ref<Node> aniTiger;
  Ref<RunningRoutine> tiger_flight_;
  Ref<RunningRoutine> exit_;

  GAMEType GAME_Type = GAMEType::Normal;
  int level_ = 0;
  std::vector<Ref<Block>> MapBlocks;
  // A cell with a given letter counts too, until a word or a hint has passed through it.
  std::vector<Ref<Block>> EmptyBlocks;
  std::vector<Answer> AllMapValue;
  std::string ReproduceSaveValue;
  bool won_ = false;
  // Whoever hears of a win may end the level at once, so a move that is under way checks this to see whether its
  // board is still there.
  int ended_boards_ = 0;
};

}  // namespace tumblo
