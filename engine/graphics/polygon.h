// A small convex piece of a picture. Clips, fills and bands of light are all cuts made in these, so none of them
// interrupts a batch.
#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include "engine/core/geometry.h"

namespace tumblo {

struct Corner {
  Vec2 point;
  Vec2 uv;  // in the picture: (0, 0) bottom left to (1, 1) top right
  float alpha = 1;
};

class Polygon {
 public:
  Polygon() = default;
  Polygon(std::initializer_list<Corner> corners);
  static Polygon Quad(const Rect& rect, const Rect& part = {{0, 0}, {1, 1}});

  std::span<Corner> Corners() { return {corners_.data(), count_}; }
  std::span<const Corner> Corners() const { return {corners_.data(), count_}; }
  bool IsEmpty() const { return count_ < 3; }

  // Keeps what lies on the side of the line through `point` that `inward` points to.
  void Cut(Vec2 point, Vec2 inward);
  void CutTo(const Rect& rect);

 private:
  void Add(const Corner& corner);

  // Each cut adds a corner at most: a quad can take a fill's two, a band's two and a clip's four.
  std::array<Corner, 12> corners_;
  std::size_t count_ = 0;
};

}  // namespace tumblo
