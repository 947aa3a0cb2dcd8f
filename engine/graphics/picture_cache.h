// The textures of sprites, each reduced to about the size at which it is seen.
#pragma once

#include <unordered_map>

#include "engine/graphics/atlas.h"
#include "engine/graphics/sprite.h"

namespace tumblo {

// A silhouette is white wherever the picture is not clear.
enum class PictureKind { Colors, Silhouette };

class PictureCache {
 public:
  PictureCache(Renderer& renderer, Atlas& atlas) : renderer_(renderer), atlas_(atlas) {}

  // `density` is the pixels on screen for each pixel of the picture, across and down.
  TextureRegion Find(const Sprite& sprite, Vec2 density, PictureKind kind);

  // Both only between frames.
  void ReleaseUnused();
  void ForgetAtlas();

 private:
  struct Copy {
    Vec2 density;
    PictureKind kind = PictureKind::Colors;
    TextureRegion region;
    Texture own_texture;  // of one that is not in the atlas
    double used_at = 0;
    bool exact = false;  // it serves this density alone
  };
  struct Entry {
    std::shared_ptr<const Sprite::Data> data;
    std::vector<Copy> copies;
    // Kept for a moment, because a picture that scales in asks for several copies in a row.
    Bitmap decoded;
    double decoded_at = 0;
  };

  Copy MakeCopy(const Bitmap& source, Vec2 density, PictureKind kind, bool may_share);

  Renderer& renderer_;
  Atlas& atlas_;
  std::unordered_map<const Sprite::Data*, Entry> entries_;
};

}  // namespace tumblo
