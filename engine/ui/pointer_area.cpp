#include "engine/ui/pointer_area.h"

#include "engine/scene/attributes.h"
#include "engine/scene/node.h"

namespace tumblo {

TEMPLATE_COMPONENT(PointerArea);

void PointerArea::Configure(const Attributes& attributes) { attributes.Read("round", round_); }

bool PointerArea::StopsPointer(Vec2 local_point) const {
  const Rect rect = Object().LocalRect();
  return IsEnabled() && (!round_ || (local_point - rect.Centre()).Length() <= std::min(rect.size.x, rect.size.y) / 2);
}

}  // namespace tumblo
