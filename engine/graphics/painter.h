// Walks the scene and lets each graphic draw, in its own object's units.
#pragma once

#include "engine/graphics/glyph_cache.h"
#include "engine/graphics/picture_cache.h"

namespace tumblo {

class Attributes;
class Node;

// The template's `blend`.
Blend ReadBlend(const Attributes& attributes);

class Painter {
 public:
  explicit Painter(Renderer& renderer) : renderer_(renderer) {}

  // The engine's side. The viewport is in pixels from the top left.
  void DrawScene(const Node& root, const Transform& canvas_to_pixels, const Rect& viewport);

  // Whether any of the rectangle would show.
  bool Sees(const Rect& rect) const;
  // The length of a pixel of the screen.
  float PixelLength() const { return 1 / pixels_per_unit_; }

  // `magnification` is the units that one pixel of the picture is drawn over. A region serves for this frame only.
  TextureRegion Picture(const Sprite& sprite, Vec2 magnification, PictureKind kind = PictureKind::Colors);
  TextureRegion Plain() { return atlas_.White(); }

  void Draw(Polygon polygon, const TextureRegion& region, Color color, Blend blend = Blend::Normal);
  void DrawGlyph(const Glyph& glyph, Vec2 pen, float size, Color color, const GlyphStyle& style);

 private:
  void DrawTree(const Node& node, float opacity, Rect clip);

  Renderer& renderer_;
  Atlas atlas_{renderer_};
  PictureCache pictures_{renderer_, atlas_};
  GlyphCache glyphs_{atlas_};
  Transform canvas_to_pixels_;

  // Of the object that is drawing.
  Transform to_pixels_;
  float pixels_per_unit_ = 1;
  float opacity_ = 1;
  Rect clip_;
};

}  // namespace tumblo
