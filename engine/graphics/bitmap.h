// Pixels in memory, and PNG and JPEG in and out. Safe on any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace tumblo {

struct Bitmap {
  static constexpr int kMaxSide = 8192;

  PixelSize size;
  std::vector<std::uint8_t> rgba;  // rows from the top, alpha not premultiplied

  // Nothing for bytes that are no PNG or JPEG. Absurd dimensions are refused before anything is decoded.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  std::string EncodePng() const;
  std::string EncodeJpeg() const;
};

}  // namespace tumblo
