/*
 * Walks the scene from parent to child, carrying opacity and clipping down, and has each graphic
 * draw itself. Before a graphic's turn DrawTree sets the transform, scale, opacity and clip, which
 * Sees, Picture, Draw and DrawGlyph read when the graphic calls back. Those calls are therefore
 * meant for use inside Graphic::Draw.
 */
#include "engine/graphics/painter.h"

#include "engine/graphics/graphic.h"
#include "engine/scene/attributes.h"
#include "engine/scene/node.h"

namespace tumblo {

Blend ReadBlend(const Attributes& attributes) {
  Blend blend = Blend::Normal;
  attributes.Read("blend", blend, {{"normal", Blend::Normal}, {"add", Blend::Add}});
  return blend;
}

void Painter::DrawScene(const Node& root, const Transform& canvas_to_pixels, const Rect& viewport) {
  // Emptied only between frames, because regions handed out while drawing have to last. Both
  // caches must forget with it, or they would return regions of pictures that are gone.
  if (atlas_.EmptyIfCrowded()) {
    pictures_.ForgetAtlas();
    glyphs_.ForgetAtlas();
  }
  pictures_.ReleaseUnused();
  canvas_to_pixels_ = canvas_to_pixels;
  DrawTree(root, 1, viewport);
}

void Painter::DrawTree(const Node& node, float opacity, Rect clip) {
  opacity *= node.Opacity();
  if (!node.IsVisible() || opacity <= 0) return;

  // A graphic that is disabled or fully transparent is skipped, but its children are still drawn.
  if (Graphic* graphic = node.Drawing(); graphic && graphic->IsEnabled() && graphic->GetColor().a > 0) {
    to_pixels_ = canvas_to_pixels_ * node.ToCanvas();
    const Vec2 scale = to_pixels_.Scale();
    // Under uneven scaling the larger side counts, so that pictures and glyphs are not made too
    // coarse.
    pixels_per_unit_ = std::max(scale.x, scale.y);
    opacity_ = opacity;
    clip_ = clip;
    if (scale.x > 0 && scale.y > 0) Guard("drawing", [&] { graphic->Draw(*this); });
  }
  // Comes after the node's own drawing, so a node clips its descendants and not itself. The clip
  // is an upright rectangle in pixels, even for a turned node.
  if (node.Clips()) {
    clip = clip.Overlap(canvas_to_pixels_.Bounds(node.CanvasBounds()));
    if (clip.IsEmpty()) return;
  }
  // The children overwrite the drawing state, so nothing of this node can be drawn after them.
  node.VisitInDrawingOrder([&](const Node& child) { DrawTree(child, opacity, clip); });
}

bool Painter::Sees(const Rect& rect) const { return !clip_.Overlap(to_pixels_.Bounds(rect)).IsEmpty(); }

TextureRegion Painter::Picture(const Sprite& sprite, Vec2 magnification, PictureKind kind) {
  return sprite ? pictures_.Find(sprite, magnification * pixels_per_unit_, kind) : Plain();
}

void Painter::Draw(Polygon polygon, const TextureRegion& region, Color color, Blend blend) {
  // The clip is in pixels, so the corners have to be converted before the cut.
  for (Corner& corner : polygon.Corners()) corner.point = to_pixels_(corner.point);
  polygon.CutTo(clip_);
  if (!polygon.IsEmpty()) renderer_.Draw(polygon, region, color.WithAlpha(color.a * opacity_), blend);
}

void Painter::DrawGlyph(const Glyph& glyph, Vec2 pen, float size, Color color, const GlyphStyle& style) {
  // The size is in the object's units per em, so this product is pixels per em; the stamp's
  // rectangle, in ems, is scaled back by the size below.
  const GlyphCache::Stamp& stamp = glyphs_.Find(glyph, size * pixels_per_unit_, style);
  Draw(Polygon::Quad({pen + stamp.rect.min * size, stamp.rect.size * size}), stamp.region, color);
}

}  // namespace tumblo
