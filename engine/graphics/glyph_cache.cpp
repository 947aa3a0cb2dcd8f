/*
 * Rounds each request for a glyph to a coarse size, outline and alpha, and keeps one atlas picture
 * for each rounded combination. When there is none yet, MakeStamp samples the font's distance
 * fields texel by texel. The keys hold glyph addresses, so glyphs have to come from Font, whose
 * references last. Once the atlas is emptied the stamps point at nothing useful, and ForgetAtlas
 * has to follow.
 */
#include "engine/graphics/glyph_cache.h"

#include <algorithm>

namespace tumblo {
namespace {

// A stamp serves a range of sizes, so that a text that scales does not flood the atlas.
constexpr float kSizesPerOctave = 3;
constexpr float kLeastPixelsPerEm = 8;
constexpr float kMostPixelsPerEm = 256;
constexpr float kOutlineStep = 1.f / 256;
constexpr float kAlphaStep = 1.f / 8;
// How wide, in screen pixels, the edge of a stamp is. Filtering adds the rest of a whole pixel.
constexpr float kEdgePixels = 0.9f;

float RoundTo(float value, float step) { return std::round(value / step) * step; }

// Small text gets two texels to a pixel, and so stays crisp wherever it falls between pixels.
float Oversampling(float pixels_per_em) { return pixels_per_em < 48 ? 2 : 1.25f; }

}  // namespace

const GlyphCache::Stamp& GlyphCache::Find(const Glyph& glyph, float pixels_per_em, const GlyphStyle& style) {
  // Written so that zero, negative and NaN sizes all end at the least size, and the logarithm gets
  // a usable number.
  const float size = pixels_per_em > kLeastPixelsPerEm ? std::min(pixels_per_em, kMostPixelsPerEm) : kLeastPixelsPerEm;
  // 100 pixels is 6.64 octaves, which rounds to 6.67 and so draws a stamp for about 102.
  const float octaves = RoundTo(std::log2(size), 1 / kSizesPerOctave);
  GlyphStyle rounded{.outline = RoundTo(std::clamp(style.outline, 0.f, GlyphShape::kMaxOutline), kOutlineStep)};
  // The glyph before matters only to a translucent outline. Leaving it out of the key otherwise
  // lets one stamp serve a glyph after any neighbour.
  if (const float alpha = RoundTo(style.alpha, kAlphaStep); style.previous && rounded.outline > 0 && alpha < 1) {
    rounded.previous = style.previous;
    rounded.alpha = alpha;
  }

  const std::tuple key(&glyph, octaves, rounded.outline, rounded.previous, rounded.alpha);
  if (const auto known = stamps_.find(key); known != stamps_.end()) return known->second;
  return stamps_.emplace(key, MakeStamp(glyph, std::exp2(octaves), rounded)).first->second;
}

GlyphCache::Stamp GlyphCache::MakeStamp(const Glyph& glyph, float pixels_per_em, const GlyphStyle& style) {
  Font& font = Font::Instance();
  const float texel = 1 / (pixels_per_em * Oversampling(pixels_per_em));
  // Ink is measured without the face's added weight, so the fixed 0.02 leaves room for it; the
  // last pixel holds the soft edge.
  const Rect wanted = glyph.ink.Grown(style.outline + 0.02f + 1 / pixels_per_em);
  const auto texels = [&](float ems) {
    return std::min(static_cast<int>(std::ceil(ems / texel)), Atlas::kMaxEntrySide);
  };
  Bitmap bitmap = Bitmap::Blank({texels(wanted.size.x), texels(wanted.size.y)});
  // Taken from the whole texels of the bitmap, not from the wanted size, so that a texel keeps its
  // exact length in ems.
  const Rect rect{wanted.min, Vec2(bitmap.size.width, bitmap.size.height) * texel};

  const GlyphShape& shape = font.Shape(glyph);
  const GlyphShape* previous = style.previous ? &font.Shape(*style.previous) : nullptr;
  // The previous pen lies this far to the left, so a point moves right by as much when it is
  // measured from there.
  const Vec2 from_previous(previous ? style.previous->advance + font.Kerning(*style.previous, glyph) : 0, 0);
  const auto coverage = [&](const GlyphShape& of, Vec2 point) {
    return std::clamp(0.5f + (style.outline - of.Distance(point)) * pixels_per_em / kEdgePixels, 0.f, 1.f);
  };
  for (int y = 0; y < bitmap.size.height; ++y) {
    for (int x = 0; x < bitmap.size.width; ++x) {
      const Vec2 point = rect.min + Vec2(x + 0.5, bitmap.size.height - y - 0.5) * texel;
      float covered = coverage(shape, point);
      if (previous) {
        const float before = coverage(*previous, point + from_previous);
        // Chosen so that both layers together give the alpha of one. With alpha 0.5, covered 1 and
        // before 0.5, this is 0.5 / 0.75 = 0.67; drawn over the earlier 0.25 it adds 0.75 * 0.33
        // and makes 0.5. Alpha is below 1 whenever there is a previous glyph, so the divisor stays
        // above zero.
        covered = std::max(0.f, covered - before) / (1 - style.alpha * before);
      }
      std::fill_n(bitmap.At(x, y), 4, static_cast<std::uint8_t>(covered * 255 + 0.5f));
    }
  }
  return {atlas_.Add(bitmap), rect};
}

}  // namespace tumblo
