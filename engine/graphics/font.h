// The game's typeface, with others behind it for the characters that it lacks. Lengths are in ems.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/graphics/distance_field.h"

namespace tumblo {

struct Glyph {
  char32_t character = 0;
  std::size_t face = 0;
  float advance = 0;
  Rect ink;  // from the pen, on the baseline
};

class GlyphShape {
 public:
  // The widest outline that a shape can carry.
  static constexpr float kMaxOutline = 0.22f;

  GlyphShape() = default;
  GlyphShape(DistanceField field, Vec2 pen, float weight) : field_(std::move(field)), pen_(pen), weight_(weight) {}

  // From a point, measured from the pen, to the edge of the ink; negative inside it.
  float Distance(Vec2 point) const;

 private:
  DistanceField field_;
  Vec2 pen_;
  float weight_ = 0;
};

class Font {
 public:
  static constexpr float kCapHeight = 0.7f;
  static constexpr float kDescent = 0.2f;
  static constexpr float kLineHeight = 1.25f;

  static Font& Instance();

  // A character that no typeface has gives a question mark. The references stay valid.
  const Glyph& Find(char32_t character);
  const GlyphShape& Shape(const Glyph& glyph);
  float Kerning(const Glyph& left, const Glyph& right);

 private:
  class Face;

  Font();
  ~Font();
  Face& FaceAt(std::size_t index);

  std::vector<std::unique_ptr<Face>> faces_;  // opened when first needed
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::unordered_map<char32_t, GlyphShape> shapes_;
  std::unordered_map<std::uint64_t, float> kernings_;
};

}  // namespace tumblo
