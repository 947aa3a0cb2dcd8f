// Where the tiles of the store and of the skin shop stand.
#pragma once

#include "engine/core/geometry.h"

namespace tumblo {

constexpr int ONE_ROW_COLUMN_COUNT = 3;
constexpr float PRODUCT_ROW_SPACE = 520;

// Row by row, with the second row's middle tile at the origin.
constexpr Vec2 TilePlace(int index, float column_space) {
  return {static_cast<float>(index % ONE_ROW_COLUMN_COUNT - 1) * column_space,
          static_cast<float>(1 - index / ONE_ROW_COLUMN_COUNT) * PRODUCT_ROW_SPACE};
}

}  // namespace tumblo
