// Shows what a full set of fruits has brought.
#pragma once

#include "engine/motion/animation.h"

namespace tumblo {

class EffectFruitRedeem : public Component {
 public:
  static inline Ref<EffectFruitRedeem> Instance;

  void DoEffect();

 private:
  void OnAwake() override;

  Ref<Animation> scaleAnimation;
};

}  // namespace tumblo
