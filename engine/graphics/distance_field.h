// A shape as the distance to its edge. One field gives a glyph at every size, and every outline around it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"

namespace tumblo {

class DistanceField {
 public:
  DistanceField() = default;
  // From how much of each pixel the shape covers, 0 to 1, in rows from the top.
  DistanceField(PixelSize size, const std::vector<float>& coverage);

  // In pixels, and negative inside the shape. The point is measured from the top left corner.
  float At(Vec2 point) const;

 private:
  PixelSize size_;
  std::vector<std::int16_t> distances_;
};

}  // namespace tumblo
