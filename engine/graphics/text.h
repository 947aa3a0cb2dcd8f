// A text inside its object's rectangle. It understands <color=#RRGGBB> and <size=N> unless it is literal.
#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/graphic.h"
#include "engine/graphics/text_layout.h"

namespace tumblo {

class Text : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  void SetNumber(std::int64_t number);
  // What a reader sees: the text without its tags.
  std::string ShownText() const;

  // The most that it takes; a text shrinks until it fits unless its template says otherwise.
  float FontSize() const { return font_size_; }
  void SetFontSize(float size);
  // For whatever a player or a server wrote.
  void SetLiteral(bool literal);
  void SetWrap(bool wrap);
  // A bar after the last character.
  void ShowCaret(bool shown) { caret_ = shown; }

  // What it needs at full size: the height at its present width, and the width on one line.
  float NeededHeight() const;
  float NeededWidth() const;
  // If its template lets it grow, its object takes the room that it needs now, and not at the end of the frame.
  void Grow();

  void Draw(Painter& painter) override;

 private:
  enum class Overflow { Shrink, Grow, Visible };

  void Configure(const Attributes& attributes) override;
  void OnLayout() override;

  // The letters, read but not necessarily placed.
  TextLayout& Letters() const;
  float Weight() const;
  void DrawBacking(Painter& painter, Color color, Vec2 offset) const;

  std::string text_;
  float font_size_ = 44;
  float line_spacing_ = 1;
  Vec2 align_{0.5f, 0.5f};
  Overflow overflow_ = Overflow::Shrink;
  float outline_ = 0;
  Color outline_color_ = kBlack;
  Vec2 shadow_;
  Color shadow_color_ = kBlack.WithAlpha(0.4f);
  bool wrap_ = true;
  bool literal_ = false;
  bool caret_ = false;

  // Worked out when asked for.
  mutable TextLayout layout_;
  mutable bool stale_ = true;
  mutable std::optional<Vec2> placed_in_;
};

}  // namespace tumblo
