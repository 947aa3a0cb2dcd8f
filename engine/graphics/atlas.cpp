/*
 * Packs bitmaps into shared texture pages, left to right on horizontal shelves that stack
 * downwards. Add tries the pages in order and opens another when none has room; FindRoom picks or
 * starts the shelf. Regions point into page textures, so a successful EmptyIfCrowded invalidates
 * all that were handed out, the white one included.
 */
#include "engine/graphics/atlas.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace tumblo {
namespace {

constexpr int kShelfStep = 8;
// Pages that fill faster than this hold what is really in use, and emptying them again would only stutter.
constexpr double kSecondsBetweenEmptying = 10;

// Repeats the outermost pixels all round, so that filtering never reaches a neighbour.
Bitmap WithBorder(const Bitmap& bitmap) {
  const auto [width, height] = bitmap.size;
  Bitmap bordered = Bitmap::Blank({width + 2, height + 2});
  for (int y = 0; y < height + 2; ++y) {
    const int row = std::clamp(y - 1, 0, height - 1);
    std::copy_n(bitmap.At(0, row), 4, bordered.At(0, y));
    std::copy_n(bitmap.At(0, row), width * 4, bordered.At(1, y));
    std::copy_n(bitmap.At(width - 1, row), 4, bordered.At(width + 1, y));
  }
  return bordered;
}

}  // namespace

Atlas::Shelf* Atlas::Page::FindRoom(PixelSize size) {
  // Rounded up to the shelf step, so that entries of nearly equal height share a shelf: 21 becomes
  // 24.
  const int height = (size.height + kShelfStep - 1) / kShelfStep * kShelfStep;
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves) {
    const bool fits = shelf.height >= height && shelf.used + size.width <= kPageSide;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
  // For a height of 24 a shelf of up to 36 is taken at once. A taller one wastes too much, and
  // serves only when the page has no height left for a new shelf.
  const bool snug = best && best->height <= height * 3 / 2;
  // Null when neither will do. The pointer holds only until the next shelf is added to this page.
  return snug || top + height > kPageSide ? best : &shelves.emplace_back(Shelf{top, height});
}

TextureRegion Atlas::Add(const Bitmap& premultiplied) {
  Bitmap bordered = WithBorder(premultiplied);
  for (std::size_t i = 0;; ++i) {
    // A fresh page has room for any entry up to kMaxEntrySide with its border, so for those the
    // loop ends here at the latest.
    if (i == pages_.size()) pages_.push_back({renderer_.MakeTexture({kPageSide, kPageSide})});
    Shelf* shelf = pages_[i].FindRoom(bordered.size);
    if (!shelf) continue;
    const int left = shelf->used;
    shelf->used += bordered.size.width;
    renderer_.Upload(pages_[i].texture.get(), left, shelf->top, std::move(bordered));
    // The region leaves out the one-pixel border, and is in fractions of the page.
    return {pages_[i].texture.get(), Vec2(left + 1, shelf->top + 1) / kPageSide,
            Vec2(premultiplied.size.width, premultiplied.size.height) / kPageSide};
  }
}

const TextureRegion& Atlas::White() {
  if (!white_.texture) white_ = Add({{2, 2}, std::vector<std::uint8_t>(2 * 2 * 4, 255)});
  return white_;
}

bool Atlas::EmptyIfCrowded() {
  if (pages_.size() <= pages_needed_) return false;
  if (Time::Now() - emptied_at_ < kSecondsBetweenEmptying) {
    // Growth this soon after the last emptying raises the allowance instead, until the next
    // emptying sets it back to one page.
    pages_needed_ = pages_.size();
    return false;
  }
  pages_.clear();
  // Its texture went with the pages; without one, White() adds the patch again.
  white_ = {};
  pages_needed_ = 1;
  emptied_at_ = Time::Now();
  return true;
}

}  // namespace tumblo
