// The point of view. Moving or shaking the camera's object moves the whole picture the other way.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace tumblo {

class Camera : public Component {
 public:
  // The canvas point in the middle of the window: that of the live camera enabled last, or (0, 0).
  static Vec2 ViewCentre();

  // The widest shape, width over height, that the canvas takes; a wider window gets bars at its sides.
  void SetAspect(float aspect);

 private:
  void OnEnable() override;
};

}  // namespace tumblo
