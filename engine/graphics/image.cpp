/*
 * Draws a picture or a plain colour as polygons. Draw first settles a Frame, sliced or fitted,
 * then Tessellate breaks it into a quad, nine patches or a circle, and CutToFill trims each piece
 * to the filled share before it reaches the painter. DrawShine sends the same frame through the
 * same steps, so the band of light keeps to the drawn shape.
 */
#include "engine/graphics/image.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/scene/attributes.h"
#include "engine/scene/node.h"

namespace tumblo {
namespace {

TEMPLATE_COMPONENT(Image);
TEMPLATE_COMPONENT(RawImage);

constexpr int kCircleSegments = 48;
// Close to unit length, because dot products with it are used as distances. It points right and
// slightly down.
constexpr Vec2 kShineDirection{0.94, -0.34};
// In widths of the picture: half the band, and how far it travels unseen between two sweeps.
constexpr float kShineReach = 0.18f;
constexpr float kShineRest = 3;

// A fan, and around it a ring one pixel wide that fades out.
template <class Emit>
void TessellateCircle(const Rect& rect, const Rect& part, float pixel, Emit emit) {
  // The shorter side decides, so the circle stays round in an oblong rectangle.
  const float radius = std::min(rect.size.x, rect.size.y) / 2;
  const float solid = std::max(radius - pixel, 0.f);
  const auto corner = [&](int segment, float distance, float alpha) {
    // The modulo gives the last segment exactly the starting angle, so the circle closes without a
    // seam.
    const float angle = static_cast<float>(segment % kCircleSegments) * 360 / kCircleSegments * kRadiansPerDegree;
    const Vec2 offset = Vec2(std::cos(angle), std::sin(angle)) * distance;
    return Corner{rect.Centre() + offset, part.Centre() + offset / rect.size * part.size, alpha};
  };
  for (int i = 0; i < kCircleSegments; ++i) {
    const Corner from = corner(i, solid, 1);
    const Corner to = corner(i + 1, solid, 1);
    emit(Polygon{{rect.Centre(), part.Centre()}, from, to});
    emit(Polygon{from, corner(i, radius, 0), corner(i + 1, radius, 0), to});
  }
}

// The three columns and rows that an inner rectangle cuts an outer one into.
Rect Ninth(const Rect& outer, const Rect& inner, int column, int row) {
  // Row 0 is the one at the rectangle's minimum. For an outer span of 0 to 100 and an inner one of
  // 20 to 80, index 1 gives 20 to 80.
  const Vec2 lines[] = {outer.min, inner.min, inner.Max(), outer.Max()};
  const Vec2 min(lines[column].x, lines[row].y);
  return {min, Vec2(lines[column + 1].x, lines[row + 1].y) - min};
}

}  // namespace

void Image::Configure(const Attributes& attributes) {
  Graphic::Configure(attributes);
  // Has to come before the sprite is set, since SetSprite clears it. With neither a colour nor a
  // sprite, nothing is drawn.
  plain_ = attributes.Has("color");
  if (const auto name = attributes.Get<std::string>("sprite"); !name.empty()) SetSprite(Sprite::Load(name));
  // A slice of zeros is dropped and the picture is fitted instead.
  if (Edges slice; ReadEdges(attributes, "slice", slice) && slice.Sum() != Vec2()) slice_ = slice;
  attributes.Read("fit", fit_, {{"stretch", Fit::Stretch}, {"contain", Fit::Contain}, {"cover", Fit::Cover}});
  attributes.Read("fill", fill_,
                  {{"horizontal", Fill::Horizontal}, {"vertical", Fill::Vertical}, {"radial", Fill::Radial}});
  SetFillAmount(attributes.Get("amount", 1.f));
  attributes.Read("round", round_);
  blend_ = ReadBlend(attributes);
  if (Shine shine; attributes.Read("shine", shine.color)) shine_ = shine;
}

void Image::SetSprite(Sprite sprite) {
  sprite_ = std::move(sprite);
  plain_ = false;
  const Node& object = Object();
  // The picture's own size is taken only where no size is set and the anchors do not stretch the
  // object.
  if (object.SizeDelta() == Vec2() && object.AnchorMin() == object.AnchorMax()) SetNativeSize();
}

void Image::SetNativeSize() {
  if (sprite_) Object().SetSize(sprite_.NativeSize());
}

// The comparison is false for NaN too, which therefore becomes 0.
void Image::SetFillAmount(float amount) { fill_amount_ = amount > 0 ? std::min(amount, 1.f) : 0; }

void Image::SetShine(const Shine& shine) { shine_ = shine; }

Image::Frame Image::FitFrame(const Rect& rect) const {
  if (!sprite_) return {rect};
  const Vec2 stretch = rect.size / sprite_.NativeSize();
  if (fit_ == Fit::Stretch) return {.rect = rect, .magnification = stretch};
  // A picture of 100 by 100 in a space of 200 by 100 stretches by 2 and 1. Contain takes 1 and
  // centres a square of 100; cover takes 2 and shows the middle half of the picture's height.
  const float even = fit_ == Fit::Contain ? std::min(stretch.x, stretch.y) : std::max(stretch.x, stretch.y);
  Frame frame{.rect = rect, .magnification = {even, even}};
  if (fit_ == Fit::Contain) {
    frame.rect = Rect::Around(rect.Centre(), sprite_.NativeSize() * even);
  } else {
    frame.part = Rect::Around({0.5, 0.5}, stretch / even);
  }
  return frame;
}

Image::Frame Image::SliceFrame(Rect rect) const {
  const Vec2 borders = slice_->Sum();
  const Vec2 stretch = rect.size / sprite_.NativeSize();
  // The caps of a strip follow its thickness, and the corners of a panel shrink together, so curves stay round.
  float scale = std::min({1.f, rect.size.x / std::max(borders.x, 1.f), rect.size.y / std::max(borders.y, 1.f)});
  if (borders.y == 0) scale = stretch.y;
  if (borders.x == 0) scale = stretch.x;

  // A bar that is partly filled keeps its far cap for as long as there is room for it.
  const auto shorten = [&](float& length, float caps) {
    // A bar of 200 with caps of 30 in all, filled to 0.1, is laid out 30 long, not 20. CutToFill
    // then cuts off what lies past 20.
    length = std::min(length, std::max(length * fill_amount_, caps));
  };
  if (fill_ == Fill::Horizontal) shorten(rect.size.x, borders.x * scale);
  if (fill_ == Fill::Vertical) shorten(rect.size.y, borders.y * scale);

  // Caps scaled by the thickness of a strip can be longer than the strip itself, so they are
  // squeezed along it.
  const float x = std::min(scale, rect.size.x / std::max(borders.x, 1.f));
  const float y = std::min(scale, rect.size.y / std::max(borders.y, 1.f));
  return {.rect = rect,
          .borders = {slice_->left * x, slice_->top * y, slice_->right * x, slice_->bottom * y},
          .magnification = {scale, scale}};
}

// May emit two polygons for one. Cut keeps the side that its direction points to.
template <class Emit>
void Image::CutToFill(Polygon polygon, const Rect& rect, Emit emit) const {
  if (fill_amount_ >= 1) return emit(polygon);
  if (fill_ != Fill::Radial) {
    polygon.Cut(rect.min + rect.size * fill_amount_, fill_ == Fill::Horizontal ? Vec2(-1, 0) : Vec2(0, -1));
    return emit(polygon);
  }
  // Clockwise from the top. Beyond half a turn the wedge is not convex, so the right half goes by itself.
  if (fill_amount_ > 0.5f) {
    Polygon right = polygon;
    right.Cut(rect.Centre(), {1, 0});
    emit(right);
  }
  const float angle = fill_amount_ * 360 * kRadiansPerDegree;
  polygon.Cut(rect.Centre(), {fill_amount_ > 0.5f ? -1 : 1, 0});
  // At 0.25 the angle is 90 degrees and the direction is straight up, which leaves the top right
  // quarter. At 0.75 it is straight down and leaves the bottom left one, beside the right half
  // sent above.
  polygon.Cut(rect.Centre(), {-std::cos(angle), std::sin(angle)});
  emit(polygon);
}

template <class Emit>
void Image::Tessellate(const Frame& frame, float pixel, Emit emit) const {
  // The fill is measured on the object's full rectangle, because SliceFrame may already have
  // shortened the frame. A contained picture fills within its own bounds.
  const Rect whole = fit_ == Fit::Contain ? frame.rect : Object().LocalRect();
  const auto fill = [&](const Polygon& polygon) { CutToFill(polygon, whole, emit); };
  if (round_) return TessellateCircle(frame.rect, frame.part, pixel, fill);
  if (frame.borders.Sum() == Vec2()) return fill(Polygon::Quad(frame.rect, frame.part));

  // SliceFrame alone sets borders, and Draw calls it only with a sprite and a slice, so both exist
  // here.
  const Vec2 native = sprite_.NativeSize();
  const Rect middle = slice_->Inside({{}, native});
  for (int i = 0; i < 9; ++i) {
    const Rect patch = Ninth(frame.rect, frame.borders.Inside(frame.rect), i % 3, i / 3);
    const Rect part = Ninth(frame.part, {middle.min / native, middle.size / native}, i % 3, i / 3);
    // A strip has no border on two sides, and the patches there are empty.
    if (!patch.IsEmpty()) fill(Polygon::Quad(patch, part));
  }
}

void Image::Draw(Painter& painter) {
  const Rect rect = Object().LocalRect();
  // An empty rectangle must stop here, as the steps after this divide by its size.
  if (!(sprite_ || plain_) || fill_amount_ <= 0 || rect.IsEmpty() || !painter.Sees(rect)) return;
  const Frame frame = sprite_ && slice_ ? SliceFrame(rect) : FitFrame(rect);
  const TextureRegion region = painter.Picture(sprite_, frame.magnification);
  Tessellate(frame, painter.PixelLength(),
             [&](const Polygon& polygon) { painter.Draw(polygon, region, GetColor(), blend_); });
  if (shine_ && shine_->width > 0) DrawShine(painter, frame);
}

void Image::DrawShine(Painter& painter, const Frame& frame) const {
  const float width = frame.rect.size.x;
  const float reach = width * kShineReach * shine_->width;
  // The rectangle's extent along the direction, plus the band's reach at both ends, so that the
  // band enters and leaves unseen.
  const float span = Dot(frame.rect.size, {kShineDirection.x, -kShineDirection.y}) + 2 * reach;
  // At 100 by 100 with the default speed and width, the span is 94 + 34 + 36 = 164 and the rest
  // 300. At 200 a second, a sweep takes 0.82 seconds of every 2.32. A negative speed acts like a
  // positive one.
  const auto travelled =
      static_cast<float>(std::fmod(Time::Now() * std::abs(shine_->speed) * width, span + kShineRest * width));
  if (travelled > span) return;

  const Vec2 middle = frame.rect.Centre() + kShineDirection * (travelled - span / 2);
  const TextureRegion region = painter.Picture(sprite_, frame.magnification, PictureKind::Silhouette);
  // The shine fades along with the image.
  const Color color = shine_->color.WithAlpha(shine_->color.a * GetColor().a);
  Tessellate(frame, painter.PixelLength(), [&](const Polygon& polygon) {
    // Alpha runs evenly between corners, so the bright middle has to be an edge, and the band is
    // drawn as two halves.
    for (const Vec2 outward : {kShineDirection, -kShineDirection}) {
      Polygon half = polygon;
      half.Cut(middle, outward);
      half.Cut(middle + outward * reach, -outward);
      // 1 at the middle and 0 at the reach. Multiplying keeps the soft rim that a round picture
      // already has.
      for (Corner& corner : half.Corners()) corner.alpha *= 1 - Dot(corner.point - middle, outward) / reach;
      painter.Draw(half, region, color);
    }
  });
}

}  // namespace tumblo
