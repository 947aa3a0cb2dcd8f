/*
 * Lays out a text and draws it with its shadow, outline and caret. Changes only mark the layout
 * stale; Letters reads the text again when something next needs it, and Draw places the letters
 * again only after such a reading or when the object's size has changed. With the grow overflow
 * the flow is reversed, and the measured letters set the object's size.
 */
#include "engine/graphics/text.h"

#include "engine/graphics/painter.h"
#include "engine/scene/attributes.h"
#include "engine/scene/node.h"
#include "engine/scene/spacing.h"

namespace tumblo {
namespace {

TEMPLATE_COMPONENT(Text);

// In ems from the pen.
constexpr Rect kCaret{{0.03, -0.14}, {0.07, 0.98}};
// In ems. Letters look thinner inside an outline, so they are made a little heavier there.
constexpr float kOutlinedWeight = 0.012f;

// A side that was given no length holds nothing back.
float Limit(float side) { return side > 0 ? side : TextLayout::kUnbounded; }

}  // namespace

void Text::Configure(const Attributes& attributes) {
  Graphic::Configure(attributes);
  attributes.Read("text", text_);
  attributes.Read("font-size", font_size_);
  if (font_size_ <= 0) attributes.FailOn("font-size", "has to be more than 0");
  ReadAlignment(attributes, "align", align_);
  attributes.Read("wrap", wrap_);
  attributes.Read("overflow", overflow_,
                  {{"shrink", Overflow::Shrink}, {"grow", Overflow::Grow}, {"visible", Overflow::Visible}});
  attributes.Read("outline", outline_);
  attributes.Read("outline-color", outline_color_);
  attributes.Read("shadow", shadow_);
  attributes.Read("shadow-color", shadow_color_);
  attributes.Read("line-spacing", line_spacing_);
  attributes.Read("literal", literal_);
  stale_ = true;
}

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  stale_ = true;
}

void Text::SetNumber(std::int64_t number) { SetText(std::to_string(number)); }

std::string Text::ShownText() const {
  if (literal_) return text_;
  std::string shown;
  for (const TextRun& run : SplitAtTags(text_)) shown += run.text;
  return shown;
}

void Text::SetFontSize(float size) {
  size = std::max(size, 1.f);
  // The |= keeps an earlier change pending when this call changes nothing.
  stale_ |= std::exchange(font_size_, size) != size;
}

void Text::SetLiteral(bool literal) { stale_ |= std::exchange(literal_, literal) != literal; }

void Text::SetWrap(bool wrap) { stale_ |= std::exchange(wrap_, wrap) != wrap; }

TextLayout& Text::Letters() const {
  if (stale_) {
    // Most texts have no tags, and a text that changes every second must not allocate a list of one run.
    const TextRun whole{text_};
    if (literal_ || text_.find('<') == std::string::npos) {
      layout_.Read({&whole, 1}, font_size_, line_spacing_);
    } else {
      layout_.Read(SplitAtTags(text_), font_size_, line_spacing_);
    }
    stale_ = false;
    // Fresh letters have no places yet, so this makes the next Draw place them even if the size is
    // the same.
    placed_in_.reset();
  }
  return layout_;
}

float Text::NeededHeight() const {
  // A wrapped text is measured at the object's present width; a width of 0 counts as no limit.
  return Letters().Measure(wrap_ ? Limit(Object().Size().x) : TextLayout::kUnbounded).y;
}

float Text::NeededWidth() const { return Letters().Measure(TextLayout::kUnbounded).x; }

void Text::Grow() {
  if (overflow_ != Overflow::Grow) return;
  Node& object = Object();
  // The width is kept where it is given from outside, by wrapping or stretching, and only the
  // height follows the text.
  const Vec2 size(wrap_ || object.StretchesX() ? object.Size().x : NeededWidth(), NeededHeight());
  if (size != object.Size()) object.SetSize(size);
}

void Text::OnLayout() {
  if (overflow_ == Overflow::Grow) {
    Grow();
  } else {
    Graphic::OnLayout();
  }
}

float Text::Weight() const { return outline_ > 0 ? kOutlinedWeight : 0; }

void Text::Draw(Painter& painter) {
  if (text_.empty() && !caret_) return;
  const Rect rect = Object().LocalRect();
  TextLayout& layout = Letters();
  // Placing also depends on wrap, overflow and alignment, which are not compared here. Whatever
  // changes one of them has to mark the layout stale.
  if (placed_in_ != rect.size) {
    const Vec2 room(Limit(rect.size.x), Limit(rect.size.y));
    layout.Place(wrap_ ? room.x : TextLayout::kUnbounded,
                 overflow_ == Overflow::Shrink ? layout.ScaleToFit(room, wrap_) : 1, align_);
    placed_in_ = rect.size;
  }
  // Pens count from this point. In a rectangle from (-100, -20) of size (200, 40), an alignment of
  // (0, 1) puts it at (-100, 20).
  const Vec2 origin = rect.min + rect.size * align_;
  // The margin of one font size allows for shadow, outline and caret, which reach beyond the
  // letters' bounds.
  if (!painter.Sees(Rect{origin + layout.Bounds().min, layout.Bounds().size}.Grown(font_size_))) return;

  // Each layer is drawn for the whole text before the next, so no letter's outline covers its
  // neighbour's face. The shadow's offset shrinks with the text.
  if (shadow_ != Vec2()) DrawBacking(painter, shadow_color_, origin + shadow_ * layout.Scale());
  if (outline_ > 0) DrawBacking(painter, outline_color_, origin);
  for (const TextLayout::Letter& letter : layout.Letters()) {
    if (letter.IsBlank()) continue;
    // A tag's colour replaces the graphic's, but still fades with it.
    const Color color = letter.color ? letter.color->WithAlpha(letter.color->a * GetColor().a) : GetColor();
    painter.DrawGlyph(*letter.glyph, origin + letter.pen, letter.size * layout.Scale(), color, {Weight()});
  }
  if (caret_) {
    // At font size 40 and scale 0.5 an em is 20, and the caret is 1.4 wide and 19.6 high.
    const float em = font_size_ * layout.Scale();
    painter.Draw(Polygon::Quad({origin + layout.EndPen() + kCaret.min * em, kCaret.size * em}), painter.Plain(),
                 GetColor());
  }
}

// Reads layout_ directly, so Draw has to have refreshed and placed it first.
void Text::DrawBacking(Painter& painter, Color color, Vec2 offset) const {
  const Color faded = color.WithAlpha(color.a * GetColor().a);
  const TextLayout::Letter* before = nullptr;
  for (const TextLayout::Letter& letter : layout_.Letters()) {
    if (!letter.IsBlank()) {
      // The glyph before is passed on only if it has the same size and baseline; a blank in
      // between breaks the link.
      const bool joins = before && !before->IsBlank() && before->size == letter.size && before->pen.y == letter.pen.y;
      // Dividing by the letter's size turns the outline into ems: 2 units at size 40 are 0.05,
      // which comes on top of the added weight.
      painter.DrawGlyph(*letter.glyph, offset + letter.pen, letter.size * layout_.Scale(), faded,
                        {Weight() + outline_ / letter.size, joins ? before->glyph : nullptr, color.a});
    }
    before = &letter;
  }
}

}  // namespace tumblo
