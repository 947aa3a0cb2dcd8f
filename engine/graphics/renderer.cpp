/*
 * Gathers polygons into one batch of triangles and hands it to SDL when the texture or mode
 * changes or the frame ends. BeginFrame only notes that a clear is due; the first Draw decides
 * whether it is needed, and Present or EndCapture settles it if nothing was drawn. The constructor
 * finds out whether the device can blend premultiplied colours, and that decides filtering, upload
 * format, vertex colours and rounding. A texture has to stay alive until the batch that uses it is
 * flushed.
 */
#include "engine/graphics/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"

namespace tumblo {
namespace {

// The result is source + destination * (1 - source alpha), so a source with no alpha is purely
// added.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The clamp comes first because converting a float outside the byte's range is undefined; a NaN
// fails the test and gives 0.
Uint8 ToByte(float unit) { return unit > 0 ? static_cast<Uint8>(std::min(unit, 1.f) * 255 + 0.5f) : 0; }

// The software renderer cuts the fractions off places and sizes separately, which would open seams between patches.
// Edges often lie exactly halfway, so the tie is broken a little off it.
SDL_FPoint OnWholePixel(Vec2 point) { return {std::floor(point.x + 0.51f), std::floor(point.y + 0.51f)}; }

void Unpremultiply(Bitmap& bitmap) {
  for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) {
    std::uint8_t* pixel = &bitmap.rgba[i];
    if (pixel[3] == 0) continue;
    // A channel of 64 under an alpha of 128 becomes 127. The limit catches channels larger than
    // their alpha.
    for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>(std::min(255, pixel[c] * 255 / pixel[3]));
  }
}

Texture CreateTexture(SDL_Renderer* device, SDL_TextureAccess access, PixelSize size) {
  Texture texture(SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, access, size.width, size.height));
  if (!texture) throw std::runtime_error(fmt::format("Cannot make a texture: {}", SDL_GetError()));
  return texture;
}

}  // namespace

void TextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

Renderer::Renderer(SDL_Renderer* device) : device_(device) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(device_, &info);
  if (info.max_texture_width > 0) max_texture_side_ = std::min(info.max_texture_width, info.max_texture_height);
  // Setting the mode doubles as the test for it: SDL returns an error for a blend that the driver
  // does not support.
  premultiplies_ = SDL_SetRenderDrawBlendMode(device_, PremultipliedBlend()) == 0;
}

Renderer::~Renderer() {
  // Members are destroyed after this body, when the device that owns the texture would already be
  // gone.
  capture_.reset();
  SDL_DestroyRenderer(device_);
}

PixelSize Renderer::OutputSize() const {
  PixelSize size;
  SDL_GetRendererOutputSize(device_, &size.width, &size.height);
  return size;
}

Texture Renderer::MakeTexture(PixelSize size) {
  Texture texture = CreateTexture(device_, SDL_TEXTUREACCESS_STATIC, size);
  // Plain colours are not filtered, because that would mix in the colour of clear pixels at the
  // edges.
  SDL_SetTextureScaleMode(texture.get(), premultiplies_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return texture;
}

void Renderer::TurnFilteringOff(SDL_Texture* texture) { SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest); }

// Nothing is flushed here, so polygons still waiting in the batch will be drawn with the new
// pixels.
void Renderer::Upload(SDL_Texture* texture, int x, int y, Bitmap premultiplied) {
  if (!premultiplies_) Unpremultiply(premultiplied);
  const SDL_Rect place{x, y, premultiplied.size.width, premultiplied.size.height};
  SDL_UpdateTexture(texture, &place, premultiplied.rgba.data(), place.w * 4);
}

void Renderer::BeginFrame() {
  draw_calls_ = 0;
  output_ = OutputSize();
  clear_pending_ = true;
}

// A frame mostly begins with an opaque picture over the whole of it, and clearing first would cost as much again.
void Renderer::ClearUnlessCovered(const Polygon& polygon, Mode mode) {
  // Only the first call of a frame gets past this line.
  if (!std::exchange(clear_pending_, false)) return;
  int corners_covered = 0;  // a bit for each corner of the output that the polygon reaches
  for (const Corner& corner : polygon.Corners()) {
    const bool left = corner.point.x <= 0, right = corner.point.x >= float(output_.width);
    const bool top = corner.point.y <= 0, bottom = corner.point.y >= float(output_.height);
    // A full-screen quad sets all four bits. A corner beyond one edge alone sets none, so a large
    // diamond does not count as covering.
    if ((left || right) && (top || bottom)) corners_covered |= 1 << (int(right) + 2 * int(bottom));
  }
  if (mode == Mode::Replace && corners_covered == 0b1111) return;
  SDL_SetRenderDrawColor(device_, 0, 0, 0, 255);
  SDL_RenderClear(device_);
}

void Renderer::Present() {
  // An empty polygon covers nothing, so a clear that is still due happens now.
  ClearUnlessCovered({}, Mode::Blend);
  Flush();
  SDL_RenderPresent(device_);
}

void Renderer::BeginCapture(PixelSize size) {
  capture_ = CreateTexture(device_, SDL_TEXTUREACCESS_TARGET, size);
  SDL_SetRenderTarget(device_, capture_.get());
  // This has to follow the change of target, since the output size is then that of the capture.
  BeginFrame();
}

Bitmap Renderer::EndCapture() {
  ClearUnlessCovered({}, Mode::Blend);
  Flush();
  Bitmap bitmap = Bitmap::Blank(OutputSize());
  // The pixels must be read while the capture is still the target.
  SDL_RenderReadPixels(device_, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(), bitmap.size.width * 4);
  for (std::size_t alpha = 3; alpha < bitmap.rgba.size(); alpha += 4) bitmap.rgba[alpha] = 255;
  SDL_SetRenderTarget(device_, nullptr);
  capture_.reset();
  return bitmap;
}

void Renderer::Draw(const Polygon& polygon, const TextureRegion& region, Color color, Blend blend) {
  const auto corners = polygon.Corners();
  const bool adds = blend == Blend::Add;
  const bool covers = region.opaque && !adds && color.a >= 1 &&
                      std::ranges::all_of(corners, [](const Corner& corner) { return corner.alpha >= 1; });
  const Mode mode = covers ? Mode::Replace : adds && !premultiplies_ ? Mode::Add : Mode::Blend;
  ClearUnlessCovered(polygon, mode);
  // The flush needs the old texture and mode, so it comes before they are replaced.
  if (region.texture != texture_ || mode != mode_) Flush();
  texture_ = region.texture;
  mode_ = mode;

  const int first = static_cast<int>(vertices_.size());
  for (const Corner& corner : corners) {
    const float alpha = std::min(color.a * corner.alpha, 1.f);
    // White at half opacity becomes 128 in all four channels; when added, its alpha is 0 and what
    // lies beneath is not dimmed.
    const float weight = premultiplies_ ? alpha : 1;
    // Corners measure uv from the bottom, regions from the top.
    const Vec2 uv = region.top_left + region.size * Vec2(corner.uv.x, 1 - corner.uv.y);
    vertices_.push_back({premultiplies_ ? SDL_FPoint{corner.point.x, corner.point.y} : OnWholePixel(corner.point),
                         {ToByte(color.r * weight), ToByte(color.g * weight), ToByte(color.b * weight),
                          ToByte(adds && premultiplies_ ? 0 : alpha)},
                         // SDL refuses a whole batch for one coordinate that rounding has pushed outside.
                         {std::clamp(uv.x, 0.f, 1.f), std::clamp(uv.y, 0.f, 1.f)}});
  }
  // The triangles fan out from the first corner: a quad starting at vertex 4 gives 4, 5, 6 and 4,
  // 6, 7.
  for (int i = 2; i < std::ssize(corners); ++i) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
}

void Renderer::Flush() {
  if (indices_.empty()) return;
  SDL_BlendMode blend = premultiplies_ ? PremultipliedBlend() : SDL_BLENDMODE_BLEND;
  if (mode_ != Mode::Blend) blend = mode_ == Mode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_NONE;
  SDL_SetTextureBlendMode(texture_, blend);
  SDL_RenderGeometry(device_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
  ++draw_calls_;
}

}  // namespace tumblo
