// Textures and batches of triangles on an SDL renderer.
//
// Colours are premultiplied by their alpha, so that filtering leaves no dark fringes and added light is merely a
// colour with no alpha. The software renderer cannot blend like that, and is handed plain colours at the last moment.
#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/polygon.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace tumblo {

enum class Blend { Normal, Add };

struct TextureDeleter {
  void operator()(SDL_Texture* texture) const;
};
using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;

// Where a picture lies in a texture.
struct TextureRegion {
  SDL_Texture* texture = nullptr;
  Vec2 top_left;
  Vec2 size{1, 1};
  bool opaque = false;  // the whole texture is, so it needs no blending
};

class Renderer {
 public:
  // Takes the device over.
  explicit Renderer(SDL_Renderer* device);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  int MaxTextureSide() const { return max_texture_side_; }
  PixelSize OutputSize() const;

  Texture MakeTexture(PixelSize size);
  // For a texture that is drawn pixel for pixel.
  void TurnFilteringOff(SDL_Texture* texture);
  void Upload(SDL_Texture* texture, int x, int y, Bitmap premultiplied);

  // A frame goes either to the window or into a bitmap.
  void BeginFrame();
  void Present();
  void BeginCapture(PixelSize size);
  Bitmap EndCapture();

  // The polygon is in pixels from the top left.
  void Draw(const Polygon& polygon, const TextureRegion& region, Color color, Blend blend);
  int DrawCalls() const { return draw_calls_; }

 private:
  enum class Mode { Replace, Blend, Add };

  void ClearUnlessCovered(const Polygon& polygon, Mode mode);
  void Flush();

  SDL_Renderer* device_;
  bool premultiplies_ = false;
  int max_texture_side_ = Bitmap::kMaxSide;
  Texture capture_;

  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  SDL_Texture* texture_ = nullptr;
  Mode mode_ = Mode::Blend;
  int draw_calls_ = 0;
  PixelSize output_;
  bool clear_pending_ = false;
};

}  // namespace tumblo
