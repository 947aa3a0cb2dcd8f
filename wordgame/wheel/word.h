// One letter tile of the wheel.
#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/text.h"
#include "engine/motion/routine.h"
#include "framework/resources/base_loader.h"

namespace tumblo {

class Word : public PooledItem {
 public:
  // Of a move to another slot: to the centre, a rest there, and out again.
  static constexpr float kMoveStepSeconds = 0.2f;

  // What the pointer does. The release comes to the tile that took the press.
  Callback<Word&> PointDown;
  Callback<Word&> PointEnter;
  Action PointUp;

  // From the pool.
  static Ref<Word> Take();
  void InitData(Ref<Node> parent, Vec2 posion, float scale, std::string_view value);
  void Remove();

  const std::string& Letter() const { return wordValue->GetText(); }
  Vec2 Slot() const { return thisPosion; }
  bool IsSelected() const { return selectObj->IsActive(); }
  void SetThistate(bool select);
  // Spins through the centre of the wheel to its new slot.
  void DoResetMove(Vec2 newPosion);
  bool IsMoving() const { return bool(move_); }

 private:
  void OnCreate(Ref<Node> instance) override;
  Routine SpinTo(Vec2 newPosion);
  void RoSortPosion(Vec2 newPosion);

  Ref<Node> selectObj;
  Ref<Text> wordValue;
  Color ink_;
  Vec2 thisPosion;
  Ref<RunningRoutine> move_;
};

}  // namespace tumblo
