/*
 * Reads PNG and JPEG headers by hand, and leaves the pixels to SDL_image. Decode goes through
 * Measure first, so a file whose header is missing, broken or oversized never reaches a codec.
 * Both encoders share Encode, which has SDL write through a small stream into a string. Failure
 * shows as an empty optional or an empty string.
 */
#include "engine/graphics/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace tumblo {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8";
constexpr int kJpegQuality = 75;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)>;

// The codecs would otherwise start on first use, which is not safe on two threads at once.
void StartCodecs() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

// `at` must not lie beyond the end, or substr throws; the callers check the size first.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

std::optional<PixelSize> SaneSize(std::uint32_t width, std::uint32_t height) {
  if (std::min(width, height) == 0 || std::max(width, height) > Bitmap::kMaxSide) return {};
  return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

// The signature takes 8 bytes and the chunk length 4, so the chunk's name is at 12, the width at
// 16 and the height at 20.
std::optional<PixelSize> PngSize(std::string_view bytes) {
  if (bytes.size() < Bitmap::kPngHeaderBytes || bytes.substr(12, 4) != "IHDR") return {};
  return SaneSize(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

// Steps from segment to segment up to the start of the frame.
std::optional<PixelSize> JpegSize(std::string_view bytes) {
  std::size_t at = kJpegSignature.size();
  // Nine bytes reach from the FF through marker, length, precision and height to the end of the
  // width, so the reads below stay inside.
  while (at + 9 <= bytes.size() && bytes[at] == '\xFF') {
    const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
    // C4, C8 and CC lie among the frame markers but start no frame.
    const bool starts_frame = marker >> 4 == 0xC && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (starts_frame) return SaneSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
    // These have no length and no place here: a decoder would step over them differently, and find another frame.
    if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) return {};
    // A second FF is padding, and moves on by one byte. Otherwise the length counts its own two
    // bytes but not the marker's: a length of 16 moves on by 18.
    at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
  }
  return {};
}

// The stream keeps a pointer to the string, which has to stay in place for as long as the stream
// is written to.
Stream StreamInto(std::string& bytes) {
  Stream stream(SDL_AllocRW(), SDL_FreeRW);
  if (!stream) throw std::bad_alloc();
  stream->hidden.unknown.data1 = &bytes;
  // Output can only be appended, so seeking reports failure.
  stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  return stream;
}

template <class Save>
std::string Encode(const Bitmap& bitmap, Save save) {
  if (bitmap.IsEmpty()) return {};
  StartCodecs();
  const auto [width, height] = bitmap.size;
  // The surface borrows the bitmap's pixels without copying them, so the bitmap has to outlive it.
  // IsEmpty has already ruled out a buffer too short for the size.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.rgba.data()), width, height,
                                                           32, width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  std::string bytes;
  if (!surface || save(surface.get(), StreamInto(bytes).get()) != 0) return {};
  return bytes;
}

}  // namespace

Bitmap Bitmap::Blank(PixelSize size) {
  return {size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.width) * size.height * 4)};
}

bool Bitmap::IsEmpty() const {
  return size.width <= 0 || size.height <= 0 || rgba.size() < static_cast<std::size_t>(size.width) * size.height * 4;
}

std::optional<PixelSize> Bitmap::Measure(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature)) return PngSize(bytes);
  if (bytes.starts_with(kJpegSignature)) return JpegSize(bytes);
  return {};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  // The header is checked before the codec can allocate anything for the dimensions it claims.
  if (!Measure(bytes)) return {};
  StartCodecs();
  const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_FreeRW);
  const auto load = bytes.starts_with(kPngSignature) ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
  Surface surface(load(stream.get()), SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The conversion makes a new surface before reset frees the old one; a failed conversion
    // leaves null for the check below.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return {};

  Bitmap bitmap = Blank({surface->w, surface->h});
  for (int y = 0; y < surface->h; ++y) {
    // Row by row, because a surface's pitch can be wider than its pixels, while a Bitmap has no
    // padding.
    std::copy_n(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch, surface->w * 4,
                bitmap.At(0, y));
  }
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  // The 0 tells SDL_image not to close the stream, which its unique_ptr frees.
  return Encode(*this, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

std::string Bitmap::EncodeJpeg() const {
  return Encode(*this,
                [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, 0, kJpegQuality); });
}

}  // namespace tumblo
