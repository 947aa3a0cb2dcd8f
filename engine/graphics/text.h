// A text inside its object's rectangle. It understands <color=#RRGGBB> and <size=N> unless it is literal.
#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/graphic.h"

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

  // What it needs at full size: the height at its present width, and the width on one line.
  float NeededHeight() const;
  float NeededWidth() const;

  void Draw(Painter& painter) override;

 private:
  void Configure(const Attributes& attributes) override;

  std::string text_;
  float font_size_ = 44;
};

}  // namespace tumblo
