// The big bomb: it swells, trembles, goes off and shakes the board.
#pragma once

#include "engine/motion/animation.h"
#include "engine/motion/routine.h"
#include "engine/scene/node.h"

namespace tumblo {

class EffectBigBomb : public Component {
 public:
  static inline Ref<EffectBigBomb> Instance;

  void ShowBigBomb();

 private:
  void OnAwake() override;
  Routine Explode();
  void BombIconFalse();

  Ref<Node> CameraTrans;
  Ref<Node> bombObj;
  Ref<Animation> bombSharkAni;
  Ref<Node> bombEffectObj;
};

}  // namespace tumblo
