// The slot gate: it slides to and fro under the pegs, and a ball that falls through it starts a spin.
#pragma once

#include "balldrop/slots/spin_type.h"
#include "engine/scene/node.h"

namespace tumblo {

class TumbloSMoveCtrl : public Component {
 public:
  Callback<bool, SpinType> BallInSlots;

  void SlotEnable(bool enable);
  // Slow-downs add up.
  void MoveSlowDown(int durationTime);
  // The spin is over, so the next ball counts.
  void ResetSlotsBox() { Sloting = false; }

 private:
  void OnAwake() override;
  void OnUpdate() override;
  void OnTriggerEnter(Node& other) override;
  void Move();
  void ShowEffect();

  bool TO_RIGHT = true;
  float slowTimeNow = 0;
  bool Sloting = false;
  bool told_of_new_player_ = false;
  Ref<Node> hatAfterTrans;  // its back half, which the balls fall in front of
  Ref<Node> effectParticle;
};

}  // namespace tumblo
