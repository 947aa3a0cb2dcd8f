// A picture, or without one a plain colour, over its object's rectangle.
#pragma once

#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite.h"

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
  Sprite sprite_;
  float fill_amount_ = 1;
};

// An image whose picture comes from outside the assets, such as a photo or a capture of the screen.
class RawImage : public Image {
 public:
  void SetBitmap(Bitmap bitmap) { SetSprite(Sprite::FromBitmap(std::move(bitmap))); }
};

}  // namespace tumblo
