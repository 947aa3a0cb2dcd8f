// Pictures by web address, kept in the data folder for good: what the three loaders share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/graphics/sprite.h"

namespace tumblo {

class ImageCache {
 public:
  enum class Format { Png, Jpeg };

  // Names the cache files, so it can never change.
  static std::int32_t Hash(std::string_view url);
  static std::filesystem::path FileOf(std::string_view url);
  static bool Has(std::string_view url);

  // From the cache if it holds a sound file, else from the web and into the cache in that format. Calls back once, in
  // a later frame; with an empty sprite when there is no picture to be had.
  static void Fetch(const std::string& url, Format format, Callback<const Sprite&> done);
};

}  // namespace tumblo
