// The drop area: a tap spends a ball and drops it there. The free balls of props and prizes fall from it too.
#pragma once

#include "engine/scene/node.h"

namespace tumblo {

class TumbloBallCtrl : public Component {
 public:
  Action DropNotEnoughBall;
  Action DoDropBall;

  void InitDropBall(float x, float y, bool autoDrop);
  void SlotsDropTwentyAtOnce();
  // The balls in the air; an idle one changes when it is next dropped.
  void ReplaceSkin();

 private:
  void OnAwake() override;
  void OnUpdate() override { AutoDropBalls(); }
  void AutoDropBalls();
  void ClickDrop();

  Ref<Node> DROP_Parent;
  float AUTO_DROP_ONE_Now = 0;
};

}  // namespace tumblo
