/*
 * Gets a picture from its cache file or from the web and hands it over as a sprite. Fetch tries
 * the file first, and turns to Download when there is none or when it does not decode. Download
 * stores a picture only after its bytes have decoded, and both do that work through
 * MakeInBackground. The file name comes from the address alone, so a picture is found again
 * whichever format it was stored in.
 */
#include "framework/pictures/image_cache.h"

#include <bit>

#include "engine/core/background.h"
#include "engine/io/files.h"
#include "engine/io/web.h"
#include "framework/core/looper.h"
#include "framework/core/secrets.h"

namespace tumblo {
namespace {

// A host that stalls must not hold one of the few download places for ever.
constexpr int kTimeoutSeconds = 60;

// Expects UTF-8: the leading one bits of the first byte give the length of the sequence, and none
// of them means ASCII. A code point above 0xFFFF becomes two units: 0x1F600 gives 0xD83D and
// 0xDE00.
std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    const int length = std::countl_one(lead);
    char32_t code = lead & (0x7F >> length);
    for (int read = 1; read < length && i < text.size(); ++read) code = code << 6 | (text[i++] & 0x3F);
    if (code > 0xFFFF) {
      units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      code = 0xDC00 + (code & 0x3FF);
    }
    units += static_cast<char16_t>(code);
  }
  return units;
}

// Decoding a large picture takes several frames' time. `done` gets an empty sprite when there is no picture.
void MakeInBackground(const std::string& url, std::function<std::optional<Bitmap>()> make,
                      std::function<void(const Sprite&)> done) {
  // Shared by the two steps: the first fills the bitmap, and the second makes the sprite from it.
  // No picture becomes an empty bitmap.
  const auto picture = std::make_shared<Bitmap>();
  Background::Run([picture, make = std::move(make)] { *picture = make().value_or(Bitmap()); },
                  [picture, url, done = std::move(done)] { done(Sprite::FromBitmap(std::move(*picture), url)); });
}

void Download(const std::string& url, ImageCache::Format format, Callback<const Sprite&> done) {
  const bool jpeg = format == ImageCache::Format::Jpeg;
  const auto keep = [url, jpeg, done](const WebReply& reply) {
    if (!reply.Ok()) {
      Looper::Log("{}-->Failed: {}", MaskAddress(url), reply.error);
      return done({});
    }
    // Holds its own copy of the bytes, because it runs later than the reply's callback.
    const auto decode_and_store = [bytes = reply.body, file = ImageCache::FileOf(url), jpeg] {
      std::optional<Bitmap> picture = Bitmap::Decode(bytes);
      // A picture that cannot be stored is still shown.
      if (picture) std::ignore = Files::Write(file, jpeg ? picture->EncodeJpeg() : picture->EncodePng());
      return picture;
    };
    MakeInBackground(url, decode_and_store, [url, done](const Sprite& sprite) {
      Looper::Log("{}-->{}", MaskAddress(url), sprite ? "Success" : "Failed: not a picture");
      done(sprite);
    });
  };
  Web::Send({.url = url,
             .headers = {{"Content-Type", jpeg ? "image/jpeg" : "image/png"}},
             .timeout_seconds = kTimeoutSeconds},
            {kNoOwner, keep});
}

}  // namespace

std::int32_t ImageCache::Hash(std::string_view url) {
  const std::u16string units = ToUtf16(url);
  std::uint32_t halves[] = {5381, 5381};
  // Even and odd units feed separate halves, in unsigned arithmetic that wraps. The string's
  // terminator ends the loop. For "a" the halves are 177604 and 5381, and the result is 372029373.
  for (std::size_t i = 0; units[i] != 0; ++i) halves[i % 2] = (halves[i % 2] * 33) ^ units[i];
  return static_cast<std::int32_t>(halves[0] + halves[1] * 1566083941u);
}

std::filesystem::path ImageCache::FileOf(std::string_view url) {
  return Files::DataFolder() / "ImageCache" / std::to_string(Hash(url));
}

bool ImageCache::Has(std::string_view url) {
  // With an error code the check does not throw, and an error counts as no file.
  std::error_code unreadable;
  return std::filesystem::is_regular_file(FileOf(url), unreadable);
}

void ImageCache::Fetch(const std::string& url, Format format, Callback<const Sprite&> done) {
  if (!Has(url)) return Download(url, format, std::move(done));
  const auto read = [file = FileOf(url)] { return Bitmap::Decode(Files::Read(file).value_or("")); };
  // A file that does not decode is downloaded anew, to the same path.
  MakeInBackground(url, read,
                   [url, format, done](const Sprite& sprite) { sprite ? done(sprite) : Download(url, format, done); });
}

}  // namespace tumblo
