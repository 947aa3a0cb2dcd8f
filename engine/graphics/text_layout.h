// Breaks a text into lines and places its letters. It works in canvas units, so a text wraps alike in every window.
#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/graphics/rich_text.h"

namespace tumblo {

struct Glyph;

class TextLayout {
 public:
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

  struct Letter {
    char32_t character = 0;
    const Glyph* glyph = nullptr;
    std::optional<Color> color;
    float size = 0;
    float kerning = 0;  // towards the letter before
    float advance = 0;
    bool may_start_line = false;
    Vec2 pen;  // once placed

    bool IsBlank() const { return character == U' ' || character == U'\n'; }
  };

  void Read(std::span<const TextRun> runs, float font_size, float line_spacing);

  // At full size, with lines no longer than that.
  Vec2 Measure(float width) const;
  // The largest scale, up to 1, at which it fits.
  float ScaleToFit(Vec2 room, bool wrap) const;
  // Places the letters around the point (0, 0), which `align` names within the text.
  void Place(float width, float scale, Vec2 align);

  std::span<const Letter> Letters() const { return letters_; }
  float Scale() const { return scale_; }
  const Rect& Bounds() const { return bounds_; }
  // Where the next letter would go.
  Vec2 EndPen() const { return end_pen_; }

 private:
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;     // without the spaces at its end
    float size = 0;      // of its largest letter
    float baseline = 0;  // below the top of the text
  };

  Line BreakLine(std::size_t begin, float width) const;
  template <class Visit>
  void ForEachLine(float width, Visit visit) const;
  float LongestWord() const;

  std::vector<Letter> letters_;
  float font_size_ = 0;
  float line_spacing_ = 1;
  float scale_ = 1;
  Rect bounds_;
  Vec2 end_pen_;
};

}  // namespace tumblo
