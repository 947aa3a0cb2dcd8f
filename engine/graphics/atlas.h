// Large textures that pictures and glyphs share, so that a screen is a handful of batches.
#pragma once

#include <vector>

#include "engine/graphics/renderer.h"

namespace tumblo {

class Atlas {
 public:
  static constexpr int kPageSide = 2048;
  static constexpr int kMaxEntrySide = kPageSide / 2;

  explicit Atlas(Renderer& renderer) : renderer_(renderer) {}

  TextureRegion Add(const Bitmap& premultiplied);
  // For plain colours.
  const TextureRegion& White();

  // Nothing is ever taken out, so the pages fill with what earlier screens showed. When they overflow this empties
  // them all and returns true, and what is still in use has to be added again. Only between frames.
  bool EmptyIfCrowded();

 private:
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };
  struct Page {
    Texture texture;
    std::vector<Shelf> shelves;

    Shelf* FindRoom(PixelSize size);
  };

  Renderer& renderer_;
  std::vector<Page> pages_;
  TextureRegion white_;
  std::size_t pages_needed_ = 1;
  double emptied_at_ = 0;
};

}  // namespace tumblo
