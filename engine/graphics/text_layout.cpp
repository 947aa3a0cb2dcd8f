/*
 * Turns runs of text into letters with glyphs and kerning, breaks them into lines and gives each
 * letter its position. Read has to come first: it fills letters_ at full size, and the measuring
 * methods work from there. Lines are not stored, so ForEachLine breaks the text afresh for each
 * Measure and Place. A scaled text is broken at width / scale and the outcome multiplied by scale,
 * so Place gets the lines that ScaleToFit measured if the width is the same.
 */
#include "engine/graphics/text_layout.h"

#include <algorithm>

#include "engine/core/utf8.h"
#include "engine/graphics/font.h"

namespace tumblo {
namespace {

// A line has as much room above its capitals as below its baseline, so a centred text looks centred.
constexpr float kAscent = Font::kCapHeight + Font::kDescent;
// A word that is too long for a line shrinks the text this far before it is broken.
constexpr float kLeastScaleForWholeWords = 0.6f;
constexpr float kLeastScale = 0.1f;
constexpr float kShrinkStep = 0.97f;
// A text that was given exactly the room that it asked for has to fit, whatever the rounding.
constexpr float kSlack = 0.01f;

bool IsInvisible(char32_t c) {
  return (c < U' ' && c != U'\n') || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

// Chinese and Japanese have no spaces, and break between any two characters.
bool IsIdeograph(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }

// "well-known" may break after its hyphen, but "12:30" and "-5" stay whole, since digits come
// before 'A'.
bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kClosing = U" ,.!?:;)，。、！？：；）」』】》";
  if (before == U' ') return after != U' ';
  if (kClosing.find(after) != kClosing.npos) return false;
  // An address glued to its label ("agreement:https://...") may start a line of its own.
  return ((before == U'-' || before == U':') && after >= U'A') || IsIdeograph(before) || IsIdeograph(after);
}

}  // namespace

void TextLayout::Read(std::span<const TextRun> runs, float font_size, float line_spacing) {
  Font& font = Font::Instance();
  font_size_ = font_size;
  line_spacing_ = line_spacing;
  letters_.clear();
  for (const TextRun& run : runs) {
    for (std::string_view rest = run.text; !rest.empty();) {
      Letter letter{.character = TakeCharacter(rest), .color = run.color, .size = run.size.value_or(font_size)};
      // This has to come before the next check, which would drop a tab as a control character.
      if (letter.character == U'\t') letter.character = U' ';
      if (IsInvisible(letter.character)) continue;
      letter.glyph = &font.Find(letter.IsBlank() ? U' ' : letter.character);
      letter.advance = letter.glyph->advance * letter.size;
      if (!letters_.empty()) {
        const Letter& before = letters_.back();
        letter.may_start_line = MayBreakBetween(before.character, letter.character);
        if (!before.IsBlank() && !letter.IsBlank()) {
          letter.kerning = font.Kerning(*before.glyph, *letter.glyph) * letter.size;
        }
      }
      letters_.push_back(letter);
    }
  }
}

TextLayout::Line TextLayout::BreakLine(std::size_t begin, float width) const {
  Line line{begin, begin};
  std::optional<Line> at_last_break;
  float pen = 0;
  while (line.end < letters_.size()) {
    const Letter& letter = letters_[line.end];
    if (letter.may_start_line && line.width > 0) at_last_break = line;
    pen += letter.kerning + letter.advance;
    if (!letter.IsBlank()) {
      // The first letter is taken even if it is wider than the line, so each call moves on and
      // ForEachLine comes to an end. Without an earlier break, the word is cut before this letter.
      if (pen > width + kSlack && line.end > begin) return at_last_break.value_or(line);
      line.width = pen;
    }
    line.size = std::max(line.size, letter.size);
    ++line.end;
    if (letter.character == U'\n') break;
  }
  // Only a text without letters gets here; its one line still needs a size, from which Place works
  // out the end pen.
  if (line.end == begin) line.size = font_size_;
  return line;
}

template <class Visit>
void TextLayout::ForEachLine(float width, Visit visit) const {
  Line line = BreakLine(0, width);
  line.baseline = line.size * kAscent;
  visit(line);
  while (line.end < letters_.size()) {
    const Line above = std::exchange(line, BreakLine(line.end, width));
    const float step = above.size * Font::kDescent + line.size * (Font::kLineHeight - Font::kDescent);
    line.baseline = above.baseline + step * line_spacing_;
    visit(line);
  }
}

Vec2 TextLayout::Measure(float width) const {
  Vec2 size;
  if (letters_.empty()) return size;
  ForEachLine(width, [&](const Line& line) {
    size = {std::max(size.x, line.width), line.baseline + line.size * Font::kDescent};
  });
  return size;
}

float TextLayout::LongestWord() const {
  float longest = 0;
  float word = 0;
  for (const Letter& letter : letters_) {
    if (letter.may_start_line || letter.IsBlank()) word = 0;
    if (!letter.IsBlank()) word += letter.kerning + letter.advance;
    longest = std::max(longest, word);
  }
  return longest;
}

float TextLayout::ScaleToFit(Vec2 room, bool wrap) const {
  const Vec2 unwrapped = Measure(kUnbounded);
  // There is nothing to see but blanks, if that. Past this point LongestWord is above zero, as the
  // division below needs.
  if (unwrapped.x <= 0) return 1;
  const float unwrapped_scale = std::min({1.f, room.x / unwrapped.x, room.y / unwrapped.y});
  if (!wrap) return unwrapped_scale;

  // In a room 300 wide, a longest word of 400 starts at 0.75 and stays whole; one of 600 would
  // need 0.5, so it starts at 0.6 and is broken.
  float scale = std::clamp(room.x / LongestWord(), kLeastScaleForWholeWords, 1.f);
  while (scale > std::max(unwrapped_scale, kLeastScale) && Measure(room.x / scale).y * scale > room.y + kSlack) {
    scale *= kShrinkStep;
  }
  return std::max(scale, unwrapped_scale);
}

void TextLayout::Place(float width, float scale, Vec2 align) {
  scale_ = scale;
  Vec2 size = Measure(width / scale);
  if (letters_.empty()) size.y = font_size_ * (kAscent + Font::kDescent);
  bounds_ = {-(size * align) * scale, size * scale};
  ForEachLine(width / scale, [&](const Line& line) {
    Vec2 pen(-line.width * align.x, size.y * (1 - align.y) - line.baseline);
    for (Letter& letter : std::span(letters_).subspan(line.begin, line.end - line.begin)) {
      pen.x += letter.kerning;
      letter.pen = pen * scale;
      pen.x += letter.advance;
    }
    // Each line overwrites this, so the last one stays, with the spaces at its end counted.
    end_pen_ = pen * scale;
  });
}

}  // namespace tumblo
