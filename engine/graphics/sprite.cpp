/*
 * Makes sprite handles from asset files or from bitmaps in memory. Load reads no more than the PNG
 * header, enough for the size, while Pixels decodes the file anew at each call. An empty file path
 * marks data that holds its pixels itself.
 */
#include "engine/graphics/sprite.h"

#include <fstream>
#include <map>

#include "engine/core/log.h"
#include "engine/graphics/sprite_data.h"
#include "engine/io/files.h"

namespace tumblo {
namespace {

std::optional<PixelSize> MeasurePng(const std::filesystem::path& file) {
  char header[Bitmap::kPngHeaderBytes];
  // A file too short for the header fails just like a missing one.
  if (!std::ifstream(file, std::ios::binary).read(header, sizeof header)) return {};
  return Bitmap::Measure({header, sizeof header});
}

}  // namespace

Sprite Sprite::Load(std::string_view name) {
  static std::map<std::string, Sprite, std::less<>> loaded;
  if (name.empty()) return {};
  if (const auto known = loaded.find(name); known != loaded.end()) return known->second;

  // The entry is made before the file is looked at, so a missing picture is remembered as empty
  // and not searched for again.
  Sprite& sprite = loaded[std::string(name)];
  const std::filesystem::path file = Files::AssetFolder() / fmt::format("Pictures/{}.png", name);
  if (const std::optional<PixelSize> size = MeasurePng(file)) {
    sprite.data_ = std::make_shared<Data>(Data{.name = std::string(name), .size = *size, .file = file});
  } else {
    Log::Error("There is no picture \"{}\"", name);
  }
  return sprite;
}

Sprite Sprite::FromBitmap(Bitmap bitmap, std::string name) {
  Sprite sprite;
  if (bitmap.IsEmpty()) return sprite;
  // The size is copied before the bitmap is moved, as initialisers run in order.
  sprite.data_ =
      std::make_shared<Data>(Data{.name = std::move(name), .size = bitmap.size, .pixels = std::move(bitmap)});
  return sprite;
}

const std::string& Sprite::Name() const {
  static const std::string kNone;
  return data_ ? data_->name : kNone;
}

Vec2 Sprite::NativeSize() const { return data_ ? Vec2(data_->size.width, data_->size.height) : Vec2(); }

Bitmap Sprite::Pixels() const {
  if (!data_) return {};
  if (data_->file.empty()) return data_->pixels;
  if (auto bitmap = Bitmap::Decode(Files::Read(data_->file).value_or(""))) return std::move(*bitmap);
  Log::Error("The picture \"{}\" is damaged", data_->name);
  // The blank keeps the measured size, so callers can go on as with a sound picture.
  return Bitmap::Blank(data_->size);
}

}  // namespace tumblo
