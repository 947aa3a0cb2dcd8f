// Glyphs and their outlines in the atlas, smoothed for the size at which they are seen.
#pragma once

#include <map>
#include <tuple>

#include "engine/graphics/atlas.h"
#include "engine/graphics/font.h"

namespace tumblo {

struct GlyphStyle {
  float outline = 0;  // in ems
  // Translucent outlines would be darker where they overlap, so each leaves out what the one before it has covered.
  const Glyph* previous = nullptr;
  float alpha = 1;
};

class GlyphCache {
 public:
  struct Stamp {
    TextureRegion region;
    Rect rect;  // in ems from the pen
  };

  explicit GlyphCache(Atlas& atlas) : atlas_(atlas) {}

  const Stamp& Find(const Glyph& glyph, float pixels_per_em, const GlyphStyle& style);
  void ForgetAtlas() { stamps_.clear(); }

 private:
  Stamp MakeStamp(const Glyph& glyph, float pixels_per_em, const GlyphStyle& style);

  Atlas& atlas_;
  std::map<std::tuple<const Glyph*, float, float, const Glyph*, float>, Stamp> stamps_;
};

}  // namespace tumblo
