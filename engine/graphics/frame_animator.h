// Shows a row of pictures on its object's image, from the first each time that the object is shown.
#pragma once

#include "engine/scene/component.h"

namespace tumblo {

class FrameAnimator : public Component {
 public:
  // 1 when the last picture has had its time; it goes on growing after that.
  float NormalizedTime() const;
  void Restart();
};

}  // namespace tumblo
