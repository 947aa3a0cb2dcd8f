// A picture, or without one a plain colour, over its object's rectangle.
#pragma once

#include <optional>

#include "engine/graphics/graphic.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/spacing.h"

namespace tumblo {

// A band of light that sweeps over a picture again and again.
struct Shine {
  Color color = kWhite;
  float speed = 2;  // picture widths a second
  float width = 1;  // relative to the usual band
};

class Image : public Graphic {
 public:
  const Sprite& GetSprite() const { return sprite_; }
  // With an empty sprite it draws nothing.
  void SetSprite(Sprite sprite);
  // Gives its object the size of the picture.
  void SetNativeSize();

  // The share that is drawn, kept within 0 to 1, in the direction that the template gives.
  float FillAmount() const { return fill_amount_; }
  void SetFillAmount(float amount);

  void SetShine(const Shine& shine);

  void Draw(Painter& painter) override;

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  enum class Fit { Stretch, Contain, Cover };
  enum class Fill { Horizontal, Vertical, Radial };

  // Where the picture goes.
  struct Frame {
    Rect rect;
    Rect part{{0, 0}, {1, 1}};  // of the picture
    Edges borders;              // of a sliced picture, as they are drawn
    Vec2 magnification;
  };

  Frame FitFrame(const Rect& rect) const;
  Frame SliceFrame(Rect rect) const;
  template <class Emit>
  void Tessellate(const Frame& frame, float pixel, Emit emit) const;
  template <class Emit>
  void CutToFill(Polygon polygon, const Rect& rect, Emit emit) const;
  void DrawShine(Painter& painter, const Frame& frame) const;

  Sprite sprite_;
  std::optional<Edges> slice_;
  std::optional<Shine> shine_;
  Fit fit_ = Fit::Stretch;
  Fill fill_ = Fill::Horizontal;
  Blend blend_ = Blend::Normal;
  float fill_amount_ = 1;
  bool round_ = false;
  bool plain_ = true;  // it has never been given a picture, and shows its colour
};

// An image whose picture comes from outside the assets, such as a photo or a capture of the screen.
class RawImage : public Image {
 public:
  void SetBitmap(Bitmap bitmap) { SetSprite(Sprite::FromBitmap(std::move(bitmap))); }
};

}  // namespace tumblo
