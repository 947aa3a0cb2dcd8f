// The six colours that tell the series of level packs apart.
#pragma once

#include <array>

#include "engine/core/geometry.h"
#include "engine/core/random.h"

namespace tumblo {

struct PackColors {
  Color ThemeTopColor;   // the row's bar
  Color ThemeIconColor;  // its locked packs, and its levels

  static PackColors Of(int category_color) {
    constexpr auto rgb = [](float r, float g, float b) { return Color{r / 255, g / 255, b / 255, 1}; };
    constexpr std::array<PackColors, 6> kColors = {{
        {rgb(85, 212, 201), rgb(153, 255, 246)},
        {rgb(85, 179, 212), rgb(138, 225, 255)},
        {rgb(126, 85, 212), rgb(185, 151, 255)},
        {rgb(212, 85, 212), rgb(255, 147, 255)},
        {rgb(85, 96, 212), rgb(154, 162, 255)},
        {rgb(212, 85, 85), rgb(255, 160, 160)},
    }};
    const int index = category_color % static_cast<int>(kColors.size());
    return kColors[index >= 0 ? index : Random::Cosmetic().Range(0, 5)];
  }
};

}  // namespace tumblo
