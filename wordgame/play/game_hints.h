// The play screen's three hints: their buttons, what they cost, and the shine that reminds the player of them.
#pragma once

#include <array>

#include "engine/motion/routine.h"
#include "wordgame/board/map_manager.h"
#include "wordgame/play/game_tip_btn.h"
#include "wordgame/play/level_play.h"

namespace tumblo {

class GameHints : public Tracked {
 public:
  // A hint costs more than the player has.
  Action SetTipToGetFreeGold;
  // A direct hint has begun or ceased to wait for its cell.
  Action waiting_changed;

  GameHints(MapManager& board, LevelPlay& play) : board_(board), play_(play) {}

  void Init(Ref<Node> screen);
  // Takes the prices of the level that starts.
  void StartLevel();
  void SetTipBtnEnable(bool enable);
  bool IsWaitingForCell() const { return AllMask->IsActive(); }
  // Gives up a direct hint that is waiting, at no cost.
  void StopDirectTip();
  // In each frame of play.
  void BtnShineDown();

 private:
  enum TipType { Letter, Direct, WholeWord };

  const GameGoldState& CostOf(TipType tipType) const;
  void UseTip(bool free, TipType tipType);
  void DoDirectTip(bool free);
  void DirectTipOver();
  void SetDirectTipMask(bool state);
  void GameTipGoldChange(bool freeTip, TipType tipType);
  void ResetShineTime();
  Routine DoBtnShining();

  MapManager& board_;
  LevelPlay& play_;
  std::array<GameTipBtn, 3> buttons_;
  Ref<Node> AllMask;
  Ref<Node> WordMask;
  bool directTipFree = false;
  float Shine_Down = 0;
  Ref<RunningRoutine> shining_;
};

}  // namespace tumblo
