// The base of every component that draws. An object draws one.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace tumblo {

class Painter;

class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  // Whether the pointer stops at its rectangle. Buttons, fields, scroll views and pointer areas always stop it;
  // anything else lets it through unless this is set.
  bool BlocksPointer() const { return blocks_pointer_; }
  void SetBlocksPointer(bool blocks) { blocks_pointer_ = blocks; }

  // Draws in the object's own units.
  virtual void Draw(Painter& painter) = 0;

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Color color_;
  bool blocks_pointer_ = false;
};

}  // namespace tumblo
