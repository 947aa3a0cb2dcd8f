// A picture that can be drawn: a cheap handle, which may be empty.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/bitmap.h"

namespace tumblo {

class Sprite {
 public:
  struct Data;

  Sprite() = default;

  // "Pictures/<name>" among the assets. Its pixels are read when it is first drawn. A missing one is empty, and is
  // logged once.
  static Sprite Load(std::string_view name);
  static Sprite FromBitmap(Bitmap bitmap, std::string name = {});

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& Name() const;
  // In canvas units, one to a pixel of its source; (0, 0) when it is empty.
  Vec2 NativeSize() const;
  Bitmap Pixels() const;

 private:
  friend class PictureCache;

  std::shared_ptr<Data> data_;
};

}  // namespace tumblo
