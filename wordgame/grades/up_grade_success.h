// The celebration of a new grade: a title, fireworks, and after a while the button that ends it.
#pragma once

#include <array>

#include "engine/motion/routine.h"
#include "engine/scene/node.h"

namespace tumblo {

// A rocket that rises and bursts, again and again.
class DGFirework : public Tracked {
 public:
  // Once cleared, it finishes its flight and its burst, and hides.
  bool ContinueRestartAnimation = true;

  void InitPrefab(Ref<Node> object);
  void DoAnimation();
  void Hide();

 private:
  void MoveComplete();
  void BombOver();

  Ref<Node> _this;
  Ref<Node> moveObj;
  Ref<Node> bombObj;
};

class UpGradeSuccess : public Tracked {
 public:
  // Runs when the player leaves the celebration.
  Action UpCpmplete;

  void InitPrefab(Ref<Node> group);
  void ShowUpSuccess() { StartRoutine(this, Celebrate()); }
  void Hide() { _this->SetActive(false); }
  bool IsUpingNow() const { return ISUping; }

 private:
  Routine Celebrate();
  void ClickNext();

  Ref<Node> _this;
  Ref<Node> nextlevel;
  std::array<DGFirework, 3> fireworks_;
  bool ISUping = false;
};

}  // namespace tumblo
