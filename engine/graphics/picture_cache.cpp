/*
 * Finds or makes a copy of a picture that suits the density at which it is seen. Find clamps the
 * density and looks for a fitting copy; failing that, it takes the source pixels and has MakeCopy
 * average them down into the atlas or a texture of their own. ReleaseUnused and ForgetAtlas drop
 * copies together with their textures, so a region from Find must not be used after either has
 * run.
 */
#include "engine/graphics/picture_cache.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/graphics/sprite_data.h"

namespace tumblo {
namespace {

// Bilinear filtering blurs a copy with no more pixels than the screen gives it, and skips pixels of one with twice
// as many. A new copy aims between the two.
constexpr float kOversampling = 1.15f;
constexpr float kMostOversampling = 1.9f;
constexpr float kLeastDensity = 1.f / 64;

constexpr int kMaxSharedPixels = 640 * 640;
constexpr double kKeepDecodedSeconds = 1;
constexpr double kKeepTextureSeconds = 30;

// A copy never has more pixels than its source, so an enlarged picture gets a density of 1.
// Written this way round, the test also sends a NaN to the least density.
float WithinReach(float density) { return density > kLeastDensity ? std::min(density, 1.f) : kLeastDensity; }

// A copy made at 0.5 serves densities from about 0.27 to 0.5.
bool Serves(float made, float wanted) { return made >= wanted && made <= wanted * kMostOversampling; }

bool Matches(float made, float wanted) { return std::abs(made - wanted) < 1e-4f; }

// Copies come in half octaves.
float StepFor(float wanted) { return std::min(1.f, std::exp2(std::ceil(2 * std::log2(wanted * kOversampling)) / 2)); }

// Calls add(index, weight) for the source pixels under one reduced pixel; the weights add up to 1.
template <class Add>
void ForCovered(int reduced_index, int reduced_count, int source_count, Add add) {
  // Positions are counted in units of 1 / reduced_count of a source pixel, which keeps the
  // overlaps whole numbers. Reducing 5 pixels to 2, index 0 spans 0 to 5 and takes pixels 0, 1 and
  // 2 with weights 0.4, 0.4 and 0.2.
  const int from = reduced_index * source_count;
  const int to = from + source_count;
  for (int i = from / reduced_count; i * reduced_count < to; ++i) {
    const int overlap = std::min(to, (i + 1) * reduced_count) - std::max(from, i * reduced_count);
    add(i, static_cast<float>(overlap) / static_cast<float>(source_count));
  }
}

// Averages by area, and premultiplies.
Bitmap Reduce(const Bitmap& source, PixelSize size, PictureKind kind) {
  using Sum = std::array<float, 4>;
  Bitmap reduced = Bitmap::Blank(size);
  std::vector<Sum> columns(source.size.width);
  for (int y = 0; y < size.height; ++y) {
    std::ranges::fill(columns, Sum{});
    // The rows are summed first, one sum for each source column; the columns are then merged
    // across. Weighting colour by alpha keeps the hidden colour of clear pixels out of the
    // average.
    ForCovered(y, size.height, source.size.height, [&](int row, float weight) {
      const std::uint8_t* pixel = source.At(0, row);
      for (Sum& sum : columns) {
        const float alpha = weight * pixel[3] * (1.f / 255);
        sum = {sum[0] + alpha * pixel[0], sum[1] + alpha * pixel[1], sum[2] + alpha * pixel[2], sum[3] + alpha * 255};
        pixel += 4;
      }
    });
    for (int x = 0; x < size.width; ++x) {
      Sum sum{};
      ForCovered(x, size.width, source.size.width, [&](int column, float weight) {
        for (int c = 0; c < 4; ++c) sum[c] += columns[column][c] * weight;
      });
      // With every channel equal to alpha, the result is premultiplied white.
      if (kind == PictureKind::Silhouette) sum.fill(sum[3]);
      std::ranges::transform(sum, reduced.At(x, y), [](float value) { return std::uint8_t(value + 0.5f); });
    }
  }
  return reduced;
}

bool IsOpaque(const Bitmap& bitmap) {
  for (std::size_t alpha = 3; alpha < bitmap.rgba.size(); alpha += 4) {
    if (bitmap.rgba[alpha] != 255) return false;
  }
  return true;
}

// Opaque, too large for the atlas, and seen reduced. Such a picture is a third of all that a frame draws, so it gets
// a copy of the very size at which it is seen, which needs no filtering.
bool IsBackdrop(const Bitmap& source, Vec2 density) {
  // A density of 1 may stand for an enlarged picture, which still needs filtering, so both have to
  // be below it. For scale, 1920 by 1080 at 0.5 is 518,400 pixels against a limit of 409,600.
  const float pixels = float(source.size.width) * density.x * float(source.size.height) * density.y;
  return pixels > kMaxSharedPixels + 1 && density.x < 1 && density.y < 1 && IsOpaque(source);
}

}  // namespace

TextureRegion PictureCache::Find(const Sprite& sprite, Vec2 density, PictureKind kind) {
  density = {WithinReach(density.x), WithinReach(density.y)};
  // The sprite must not be empty, since making a first copy reads its data.
  Entry& entry = entries_[sprite.data_.get()];
  auto copy = std::ranges::find_if(entry.copies, [&](const Copy& made) {
    if (made.kind != kind) return false;
    if (made.exact) return Matches(made.density.x, density.x) && Matches(made.density.y, density.y);
    return Serves(made.density.x, density.x) && Serves(made.density.y, density.y);
  });
  if (copy == entry.copies.end()) {
    // Sharing ownership keeps the address that serves as the key from being freed and reused for
    // another sprite.
    entry.data = sprite.data_;
    const bool is_asset = !entry.data->file.empty();
    if (is_asset && entry.decoded.IsEmpty()) entry.decoded = sprite.Pixels();
    entry.decoded_at = Time::Now();
    const Bitmap& source = is_asset ? entry.decoded : entry.data->pixels;
    const bool is_first = entry.copies.empty();
    // Only a first copy can be exact. A picture that then changes size gets stepped copies, not a
    // new one for each size it passes through.
    const bool exact = is_first && IsBackdrop(source, density);
    // A wanted density of 0.5 becomes 0.575 with the oversampling and steps up to 0.707, which
    // then serves it.
    copy = entry.copies.insert(
        copy, MakeCopy(source, exact ? density : Vec2(StepFor(density.x), StepFor(density.y)), kind, is_asset));
    copy->exact = exact;
    if (exact) renderer_.TurnFilteringOff(copy->region.texture);
    // Most pictures never need a second copy.
    if (is_first) entry.decoded = {};
  }
  copy->used_at = Time::Now();
  return copy->region;
}

PictureCache::Copy PictureCache::MakeCopy(const Bitmap& source, Vec2 density, PictureKind kind, bool may_share) {
  const auto reduce = [&](int side, float share) {
    return std::min(static_cast<int>(std::ceil(static_cast<float>(side) * share)), renderer_.MaxTextureSide());
  };
  // Rounding up leaves at least one pixel a side, however small the density.
  const PixelSize size{reduce(source.size.width, density.x), reduce(source.size.height, density.y)};
  Bitmap reduced = Reduce(source, size, kind);

  const bool small =
      size.width * size.height <= kMaxSharedPixels && std::max(size.width, size.height) <= Atlas::kMaxEntrySide;
  // The missing fourth member leaves own_texture null, which is how the release methods recognise
  // a copy in the atlas.
  if (may_share && small) return {density, kind, atlas_.Add(reduced)};

  Texture texture = renderer_.MakeTexture(size);
  // Opacity is read before the pixels are moved into Upload.
  const TextureRegion region{.texture = texture.get(), .opaque = IsOpaque(reduced)};
  renderer_.Upload(texture.get(), 0, 0, std::move(reduced));
  return {density, kind, region, std::move(texture)};
}

void PictureCache::ReleaseUnused() {
  const double now = Time::Now();
  for (auto& [key, entry] : entries_) {
    if (now - entry.decoded_at > kKeepDecodedSeconds) entry.decoded = {};
    std::erase_if(entry.copies,
                  [&](const Copy& copy) { return copy.own_texture && now - copy.used_at > kKeepTextureSeconds; });
  }
  // A use count of 1 means that only this entry still holds the data, so no sprite can ask for it
  // again.
  std::erase_if(entries_,
                [](const auto& item) { return item.second.data.use_count() <= 1 || item.second.copies.empty(); });
}

void PictureCache::ForgetAtlas() {
  // Entries left without copies stay until ReleaseUnused; a Find before then simply makes a first
  // copy again.
  for (auto& [key, entry] : entries_) std::erase_if(entry.copies, [](const Copy& copy) { return !copy.own_texture; });
}

}  // namespace tumblo
