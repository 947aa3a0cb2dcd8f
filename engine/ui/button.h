// Something to tap. A disabled button takes no taps, and still keeps them from what lies under it.
#pragma once

#include "engine/ui/pointer_area.h"

namespace tumblo {

class Button : public PointerHandler {
 public:
  Signal<> clicked;

  // Whether it should swell when it is tapped; a mask or a large area should not.
  bool Pops() const { return pops_; }

  bool StopsPointer(Vec2 /*local_point*/) const override { return true; }
  void OnPointerClick(Vec2 /*point*/) override { clicked.Emit(); }

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  bool pops_ = true;
};

}  // namespace tumblo
