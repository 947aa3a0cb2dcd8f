/*
 * Cuts convex polygons along straight lines in a fixed array, without allocating. CutTo trims to a
 * rectangle through four calls to Cut, each of which rebuilds the corners and interpolates uv and
 * alpha along with the point, so that picture and fade stay in place.
 */
#include "engine/graphics/polygon.h"

#include <algorithm>

namespace tumblo {

Polygon::Polygon(std::initializer_list<Corner> corners) {
  for (const Corner& corner : corners) Add(corner);
}

Polygon Polygon::Quad(const Rect& rect, const Rect& part) {
  const auto at = [&](Vec2 share) { return Corner{rect.min + rect.size * share, part.min + part.size * share}; };
  return {at({0, 1}), at({1, 1}), at({1, 0}), at({0, 0})};
}

void Polygon::Add(const Corner& corner) {
  if (count_ < corners_.size()) corners_[count_++] = corner;
}

void Polygon::Cut(Vec2 point, Vec2 inward) {
  const auto depth = [&](const Corner& corner) { return Dot(corner.point - point, inward); };
  if (std::ranges::all_of(Corners(), [&](const Corner& corner) { return depth(corner) >= 0; })) return;

  Polygon kept;
  for (std::size_t i = 0; i < count_; ++i) {
    const Corner& from = corners_[i];
    const Corner& to = corners_[(i + 1) % count_];
    if (depth(from) >= 0) kept.Add(from);
    // A corner exactly on the line has depth 0 and was kept above; the strict test avoids adding
    // it twice.
    if (depth(from) * depth(to) < 0) {
      // Depths of 3 and -1 put the crossing at 3 / 4 of the edge.
      const float t = depth(from) / (depth(from) - depth(to));
      kept.Add({Lerp(from.point, to.point, t), Lerp(from.uv, to.uv, t), Lerp(from.alpha, to.alpha, t)});
    }
  }
  *this = kept;
}

void Polygon::CutTo(const Rect& rect) {
  if (std::ranges::all_of(Corners(), [&](const Corner& corner) { return rect.Contains(corner.point); })) return;
  Cut(rect.min, {1, 0});
  Cut(rect.min, {0, 1});
  Cut(rect.Max(), {-1, 0});
  Cut(rect.Max(), {0, -1});
}

}  // namespace tumblo
