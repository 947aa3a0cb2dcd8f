/*
 * Builds and inverts 2D transforms, finds bounds under them, and reads colours from text. A
 * transform is two axis vectors and an origin, so turning and scaling live in the axes alone.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace tumblo {

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float sine = std::sin(degrees * kRadiansPerDegree);
  const float cosine = std::cos(degrees * kRadiansPerDegree);
  return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

std::optional<Transform> Transform::Inverse() const {
  const float determinant = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
  // Written as a negation so that a NaN determinant is refused too.
  if (!(std::abs(determinant) > 1e-12f)) return std::nullopt;
  Transform inverse{Vec2{y_axis.y, -x_axis.y} / determinant, Vec2{-y_axis.x, x_axis.x} / determinant, {}};
  // Needs the inverted axes already in place: the old origin must map back to zero.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Rect Transform::Bounds(const Rect& rect) const {
  const Vec2 across = x_axis * rect.size.x;
  const Vec2 up = y_axis * rect.size.y;
  // Absolute values keep a turned or mirrored side from shrinking the box: a 4 by 2 rectangle
  // turned 90 degrees gives 2 by 4.
  const Vec2 size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
  return {(*this)(rect.Centre()) - size / 2, size};
}

std::optional<Color> Color::Parse(std::string_view text) {
  static constexpr std::pair<std::string_view, Color> kNamed[] = {
      {"white", kWhite},      {"black", kBlack},   {"red", kRed},    {"green", {0, 0.5f, 0, 1}},
      {"blue", {0, 0, 1, 1}}, {"yellow", kYellow}, {"clear", kClear}};
  for (const auto& [name, color] : kNamed) {
    if (name == text) return color;
  }
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, which refuses the text; an empty or
  // overlong one is left to the length check below.
  if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
  const auto part = [bits](int shift, std::uint32_t mask) { return static_cast<int>(bits >> shift & mask); };
  switch (text.size()) {
    case 3:
      // Times 17 doubles the digit: 8 becomes 136, which is 88 in hex.
      return Bytes(part(8, 15) * 17, part(4, 15) * 17, part(0, 15) * 17);
    case 6:
      return Bytes(part(16, 255), part(8, 255), part(0, 255));
    case 8:
      return Bytes(part(24, 255), part(16, 255), part(8, 255), part(0, 255));
    default:
      return std::nullopt;
  }
}

}  // namespace tumblo
