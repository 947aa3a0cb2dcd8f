// What the copies of one sprite share.
#pragma once

#include <filesystem>

#include "engine/graphics/sprite.h"

namespace tumblo {

struct Sprite::Data {
  std::string name;
  PixelSize size;
  std::filesystem::path file;  // of an asset
  Bitmap pixels;               // of any other picture
};

}  // namespace tumblo
