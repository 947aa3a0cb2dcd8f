// The banner for a win of cash, with fireworks after it.
#pragma once

#include <vector>

#include "engine/graphics/text.h"
#include "engine/motion/animation.h"
#include "engine/motion/routine.h"
#include "engine/scene/node.h"

namespace tumblo {

class EffectBottleBigWin : public Component {
 public:
  static inline Ref<EffectBottleBigWin> Instance;

  // A small win does not interrupt the banner.
  void ShowAnimation(int cents);

 private:
  void OnAwake() override;
  Routine ShowBomb();

  Ref<Animation> bigRewardShowAnimation;
  Ref<Text> rewardCash;
  std::vector<Ref<Node>> bombsObj;
  Ref<RunningRoutine> fireworks_;
  bool IsShowingNow = false;
};

}  // namespace tumblo
