// Margins and alignments, as widgets read them from a template.
#pragma once

#include <string_view>

#include "engine/core/geometry.h"

namespace tumblo {

class Attributes;

struct Edges {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  Vec2 Sum() const { return {left + right, top + bottom}; }
  Rect Inside(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.size - Sum()}; }
};

// "n", "x y" or "left top right bottom".
bool ReadEdges(const Attributes& attributes, std::string_view name, Edges& out);
// A word such as "top-left", or "x y" from 0 to 1.
bool ReadAlignment(const Attributes& attributes, std::string_view name, Vec2& out);

}  // namespace tumblo
