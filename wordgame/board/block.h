// One cell of the crossword board.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/text.h"
#include "framework/motion/animation_manager.h"
#include "framework/resources/base_loader.h"
#include "wordgame/board/level_grid.h"

namespace tumblo {

class Block : public PooledItem {
 public:
  // What a tap does.
  enum class Click { Nothing = -1, Meanings, DirectTip };

  Callback<Block&, Click> thisClick;
  // A letter has taken the place of its tiger.
  Callback<Block&> tigerFill;

  // From the pool.
  static Ref<Block> Take();
  void Init(Ref<Node> parent, Vec2 position, const LevelGrid::Cell& cell);
  void Remove();

  // Shows its own letter, which collects its tiger.
  void SetCharacter();
  bool IsEmpty() const { return !filled_; }
  void SetRedState(bool show);
  void SetTigerState(bool show);
  bool IsTiger() const { return Tiger->IsActive(); }
  void SetClickStatues(Click status);
  void AddBlockInWords(const std::string& word);
  // The found words that pass through it.
  const std::vector<std::string>& GetBlockInWords() const { return BlockInWords; }
  Vec2 GetThisLocalPosion() const { return defultPos; }

  AnimationManager::LetterCell Looks() const { return {characterText, Red}; }
  // Draws the eye to a letter that a hint has given.
  void Sparkle();
  // Brings it to rest.
  void KillAnimation();
  void DoExitGame();

 private:
  void OnCreate(Ref<Node> instance) override;

  Ref<Node> Red;
  Ref<Node> Tiger;
  Ref<Text> characterText;
  Color ink_;
  Vec2 defultPos;
  char letter_ = 0;
  bool filled_ = false;
  Click CLICK_STATUES = Click::Nothing;
  std::vector<std::string> BlockInWords;
};

}  // namespace tumblo
