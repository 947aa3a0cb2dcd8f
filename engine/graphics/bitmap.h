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
  static constexpr std::size_t kPngHeaderBytes = 24;

  PixelSize size;
  std::vector<std::uint8_t> rgba;  // rows from the top, alpha not premultiplied

  static Bitmap Blank(PixelSize size);
  bool IsEmpty() const;
  // The four bytes of a pixel, counted from the top left.
  std::uint8_t* At(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * size.width + x) * 4]; }
  const std::uint8_t* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * size.width + x) * 4]; }

  // The size that a file's header gives, unless it is absurd.
  static std::optional<PixelSize> Measure(std::string_view bytes);
  // Nothing for bytes that are no PNG or JPEG. Absurd dimensions are refused before anything is decoded.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  std::string EncodePng() const;
  std::string EncodeJpeg() const;
};

}  // namespace tumblo
