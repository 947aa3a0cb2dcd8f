// Something to tap. A disabled button takes no taps, and still keeps them from what lies under it.
#pragma once

#include "engine/ui/pointer_area.h"

namespace tumblo {

class Button : public PointerHandler {
 public:
  Signal<> clicked;

  bool StopsPointer(Vec2 /*local_point*/) const override { return true; }
  void OnPointerClick(Vec2 /*point*/) override { clicked.Emit(); }
};

}  // namespace tumblo
