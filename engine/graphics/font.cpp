/*
 * Finds the first typeface that has a character, measures it in ems with SDL_ttf, and traces its
 * ink into a distance field that serves every size. Find comes first: the glyph it returns carries
 * the face that Shape and Kerning go on to use. Each result is kept for the life of the single
 * Font, so a character is measured and traced once.
 */
#include "engine/graphics/font.h"

#include <SDL_ttf.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/io/files.h"

namespace tumblo {
namespace {

// Measures come in whole pixels, so they are taken from a very large copy of the face.
constexpr int kMeasuringSize = 1000;
constexpr int kShapeSize = 112;
// 0.22 of 112 is 24.64, cut to 24, so the margin is 32 pixels. The widest outline has to stay
// inside the field, since beyond it every point counts as far away.
constexpr int kShapeMargin = static_cast<int>(GlyphShape::kMaxOutline * kShapeSize) + 8;

// In the order in which they are asked for a character.
constexpr struct {
  // The position in this table is the index in Glyph::face and in faces_, so the order also
  // decides which face gets kerning.
  std::string_view file;
  float added_weight;  // brings a face near the weight of the first
} kFaces[] = {{"Quicksand-Bold.ttf", 0}, {"DroidSansFallbackFull.ttf", 0.012f}, {"DejaVuSans-Bold.ttf", 0}};

}  // namespace

// One font file opened at two sizes: the large copy gives the measures, the small one the shapes.
class Font::Face {
 public:
  explicit Face(std::string_view file) : measuring_(Open(file, kMeasuringSize)), drawing_(Open(file, kShapeSize)) {}

  bool Has(char32_t character) const { return TTF_GlyphIsProvided32(measuring_.get(), character); }

  // Leaves the face index at 0, so a caller that measures with another face has to set it. An
  // advance of 620 pixels becomes 0.62 ems.
  Glyph Measure(char32_t character) const {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
    TTF_GlyphMetrics32(measuring_.get(), character, &left, &right, &bottom, &top, &advance);
    return {.character = character,
            .advance = static_cast<float>(advance) / kMeasuringSize,
            .ink = {Vec2(left, bottom) / kMeasuringSize, Vec2(right - left, top - bottom) / kMeasuringSize}};
  }

  // What the shaper makes of the characters. Two plain stems around them keep overhanging ink out of the measure.
  float ShapedWidth(std::initializer_list<char32_t> characters) const {
    std::string text = "H";
    for (const char32_t character : characters) AppendCharacter(text, character);
    int width = 0;
    TTF_SizeUTF8(measuring_.get(), (text + "H").c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringSize;
  }

  GlyphShape Trace(char32_t character, float weight) const {
    // Shaded rendering gives one byte a pixel, running from background to ink, so the byte can be
    // read directly as coverage.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> drawn(
        TTF_RenderGlyph32_Shaded(drawing_.get(), character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    // Shape keeps this empty result as well, so a failed rendering is not tried again.
    if (!drawn) return {};

    const PixelSize size{drawn->w + 2 * kShapeMargin, drawn->h + 2 * kShapeMargin};
    std::vector<float> coverage(static_cast<std::size_t>(size.width) * size.height);
    for (int y = 0; y < drawn->h; ++y) {
      // Rows are found by the pitch, which can be longer than the width.
      const auto* row = static_cast<const std::uint8_t*>(drawn->pixels) + y * drawn->pitch;
      for (int x = 0; x < drawn->w; ++x) coverage[(y + kShapeMargin) * size.width + x + kShapeMargin] = row[x] / 255.f;
    }
    // The surface grows to hold ink that reaches left of the pen or above the line.
    int left = 0, top = 0;
    // With ink that starts 5 pixels left of the pen, the pen is at 32 + 5 = 37 in the field; with
    // ink that starts to its right, it stays at 32.
    TTF_GlyphMetrics32(drawing_.get(), character, &left, nullptr, nullptr, &top, nullptr);
    const Vec2 pen(kShapeMargin + std::max(0, -left), kShapeMargin + std::max(top, TTF_FontAscent(drawing_.get())));
    return {DistanceField(size, coverage), pen, weight};
  }

 private:
  using Handle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

  static Handle Open(std::string_view file, int size) {
    Handle font(TTF_OpenFont((Files::AssetFolder() / "Fonts" / file).c_str(), size), TTF_CloseFont);
    if (!font) throw std::runtime_error(fmt::format("Cannot open the font {}: {}", file, TTF_GetError()));
    // Hinting would bend the outlines to the pixel grid of these two sizes, while the results are
    // scaled to all others.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
  }

  Handle measuring_;
  Handle drawing_;
};

float GlyphShape::Distance(Vec2 point) const {
  // Ems go up and field rows go down, hence the minus. Taking off the weight moves the edge
  // outwards by that many ems.
  return field_.At(pen_ + point * Vec2(kShapeSize, -kShapeSize)) / kShapeSize - weight_;
}

Font& Font::Instance() {
  static Font font;
  return font;
}

Font::Font() : faces_(std::size(kFaces)) { TTF_Init(); }

Font::~Font() {
  // Members are destroyed after this body has run, so without this the fonts would be closed after
  // SDL_ttf had shut down.
  faces_.clear();
  TTF_Quit();
}

Font::Face& Font::FaceAt(std::size_t index) {
  // A fallback file is opened, and can fail to open, when a search first reaches it.
  if (!faces_[index]) faces_[index] = std::make_unique<Face>(kFaces[index].file);
  return *faces_[index];
}

const Glyph& Font::Find(char32_t character) {
  if (const auto known = glyphs_.find(character); known != glyphs_.end()) return known->second;
  std::size_t face = 0;
  while (face < faces_.size() && !FaceAt(face).Has(character)) ++face;
  // The question mark is kept under the missing character but carries its own, so all missing
  // characters share one shape.
  if (face == faces_.size()) return glyphs_[character] = FaceAt(0).Measure(U'?');
  Glyph glyph = FaceAt(face).Measure(character);
  glyph.face = face;
  return glyphs_[character] = glyph;
}

const GlyphShape& Font::Shape(const Glyph& glyph) {
  const auto [shape, is_new] = shapes_.try_emplace(glyph.character);
  if (is_new) shape->second = FaceAt(glyph.face).Trace(glyph.character, kFaces[glyph.face].added_weight);
  return shape->second;
}

float Font::Kerning(const Glyph& left, const Glyph& right) {
  // A pair is measured within one font, so there is no kerning across faces, and the fallback
  // faces go without.
  if (left.face != 0 || right.face != 0) return 0;
  // The left character fills the upper 32 bits, and is widened first because a 32-bit value cannot
  // be shifted that far.
  const auto [kerning, is_new] = kernings_.try_emplace(std::uint64_t{left.character} << 32 | right.character);
  if (is_new) {
    const Face& face = FaceAt(0);
    // If the pair between its stems is 2.70 ems, the stems alone 1.50 and the advances 0.65 and
    // 0.60, the kerning is -0.05.
    kerning->second =
        face.ShapedWidth({left.character, right.character}) - face.ShapedWidth({}) - left.advance - right.advance;
  }
  return kerning->second;
}

}  // namespace tumblo
