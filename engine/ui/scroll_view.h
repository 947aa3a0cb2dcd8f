// A clipped window on its child "Content", which drags, glides and follows the mouse wheel.
//
// While it is disabled it leaves the content alone, so that code can move it.
#pragma once

#include "engine/ui/pointer_area.h"

namespace tumblo {

class ScrollView : public PointerHandler {
 public:
  // With the normalised position, in each frame in which the content has moved.
  Signal<Vec2> scrolled;

  Ref<Node> Content() const { return content_; }
  // (0, 0) shows the content's bottom left, (1, 1) its top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void StopMovement();

 private:
  Ref<Node> content_;
};

}  // namespace tumblo
