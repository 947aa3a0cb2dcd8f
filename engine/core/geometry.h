// Points, rectangles, transforms and colours. Lengths are canvas units, y points up, angles are degrees anticlockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string_view>

namespace tumblo {

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  // Takes whole numbers too: most layout rules are written in them.
  template <class X, class Y>
  requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
  constexpr Vec2(X x_value, Y y_value) : x(static_cast<float>(x_value)), y(static_cast<float>(y_value)) {}

  float Length() const { return std::hypot(x, y); }

  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// A size in pixels.
struct PixelSize {
  int width = 0;
  int height = 0;

  constexpr bool operator==(const PixelSize&) const = default;
};

struct Rect {
  Vec2 min;  // the bottom left corner
  Vec2 size;

  static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, size}; }

  constexpr bool IsEmpty() const { return !(size.x > 0 && size.y > 0); }
  constexpr Vec2 Max() const { return min + size; }
  constexpr Vec2 Centre() const { return min + size / 2; }
  constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x <= Max().x && point.y <= Max().y;
  }
  constexpr Rect Grown(float margin) const { return Around(Centre(), size + Vec2(margin, margin) * 2); }
  // Empty when they do not meet.
  constexpr Rect Overlap(const Rect& other) const {
    const Vec2 from(std::max(min.x, other.min.x), std::max(min.y, other.min.y));
    return {from, Vec2(std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)) - from};
  }
};

// Maps a point to origin + x_axis * point.x + y_axis * point.y.
struct Transform {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin;

  static Transform From(Vec2 position, float degrees, Vec2 scale);

  constexpr Vec2 Direction(Vec2 vector) const { return x_axis * vector.x + y_axis * vector.y; }
  constexpr Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
  constexpr Transform operator*(const Transform& inner) const {
    return {Direction(inner.x_axis), Direction(inner.y_axis), (*this)(inner.origin)};
  }

  // Nothing when the transform flattens the plane, as a scale of 0 does.
  std::optional<Transform> Inverse() const;
  // The smallest upright rectangle around a transformed one.
  Rect Bounds(const Rect& rect) const;
  float Degrees() const { return std::atan2(x_axis.y, x_axis.x) / kRadiansPerDegree; }
  Vec2 Scale() const { return {x_axis.Length(), y_axis.Length()}; }
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
    const auto unit = [](int byte) { return static_cast<float>(byte) / 255; };
    return {unit(red), unit(green), unit(blue), unit(alpha)};
  }
  // "#RGB", "#RRGGBB", "#RRGGBBAA", or one of white, black, red, green, blue, yellow and clear.
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kYellow{1, 0.92f, 0.016f, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace tumblo
