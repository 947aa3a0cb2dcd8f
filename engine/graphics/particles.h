// Small pictures thrown from its object: a burst each time that it is shown, a steady stream, or both.
#pragma once

#include "engine/graphics/graphic.h"

namespace tumblo {

class Particles : public Graphic {
 public:
  // Throws the template's burst again.
  void Burst();

  void Draw(Painter& painter) override;
};

}  // namespace tumblo
