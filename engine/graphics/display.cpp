/*
 * Fits the game's canvas into a window, or into a hidden screen for captures, and converts between
 * canvas and pixels. Viewport and CanvasTo set the placement that drawing and input share, so a
 * click lands on what is shown there. All state is one static object that Open fills and Close
 * resets. The canvas has y upwards and bitmaps have rows downwards, which is why several
 * conversions flip.
 */
#include "engine/graphics/display.h"

#include <SDL.h>

#include <algorithm>

#include "engine/graphics/painter.h"
#include "engine/graphics/window.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"

namespace tumblo {
namespace {

// The painter's textures have to go before the window's renderer does.
struct Screen {
  explicit Screen(const DisplayOptions& options) : window(options) {}

  Window window;
  Painter painter{window.GetRenderer()};
};

// A closed display equals a headless one of the usual size, so the size functions work without a
// window.
struct State {
  bool headless = true;
  PixelSize first_size = Display::kUsualSize;
  float widest_aspect = 9.f / 16;
  std::unique_ptr<Screen> screen;  // when headless, not before the first capture
} state;

// The largest rectangle of the canvas's shape in the middle of the window, in whole pixels from the top left.
Rect Viewport() {
  const PixelSize pixels = state.headless ? state.first_size : state.screen->window.GetRenderer().OutputSize();
  const Vec2 window(pixels.width, pixels.height);
  const Vec2 canvas = Display::CanvasSize();
  // The tighter side decides. A 9:16 canvas in a 1600 by 900 window gets 506.25 by 900, rounded to
  // 506, and starts at x = 547.
  const Vec2 fitted = canvas * std::min(window.x / canvas.x, window.y / canvas.y);
  const Vec2 size(std::max(1.f, std::round(fitted.x)), std::max(1.f, std::round(fitted.y)));
  return {{std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2)}, size};
}

Transform CanvasTo(const Rect& viewport) {
  // The negative y scale turns the canvas's upward axis into the window's downward one, and the
  // offset puts the camera's centre in the middle of the viewport.
  const Vec2 scale = viewport.size / Display::CanvasSize() * Vec2(1, -1);
  return {{scale.x, 0}, {0, scale.y}, viewport.Centre() - Camera::ViewCentre() * scale};
}

void DrawScene(const Rect& viewport) { state.screen->painter.DrawScene(Scene::Canvas(), CanvasTo(viewport), viewport); }

}  // namespace

void Display::Open(const DisplayOptions& options) {
  // The old screen goes before a new one is made. This also resets the widest aspect, so
  // SetWidestAspect has to come after Open.
  Close();
  if (!options.headless) state.screen = std::make_unique<Screen>(options);
  state.headless = options.headless;
  state.first_size = state.screen ? state.screen->window.FirstSize() : options.size.value_or(kUsualSize);
}

void Display::Close() {
  state = {};
  Input::Reset();
}

Vec2 Display::CanvasSize() {
  // The shape comes from the first size, so resizing the window changes the scale and not the
  // canvas. A first size wider than the widest aspect gets a taller canvas, and Viewport then
  // leaves bars at the sides.
  const float height = Scene::kCanvasWidth * float(state.first_size.height) / float(state.first_size.width);
  return {Scene::kCanvasWidth, std::max(height, Scene::kCanvasWidth / state.widest_aspect)};
}

void Display::SetWidestAspect(float aspect) {
  if (aspect > 0) state.widest_aspect = aspect;
}

PixelSize Display::Size() {
  const Vec2 size = Viewport().size;
  return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

Vec2 Display::CanvasToPixels(Vec2 point) {
  const Vec2 size = Viewport().size;
  // Measured from the viewport's bottom left with y upwards, unlike CanvasTo; the camera's centre
  // gives half the size.
  return size / 2 + (point - Camera::ViewCentre()) * size / CanvasSize();
}

Bitmap Display::Capture() {
  // Made on the first headless capture and kept. `headless` stays true, so Present still draws
  // nothing and the size remains the one from Open.
  if (!state.screen) state.screen = std::make_unique<Screen>(DisplayOptions{.headless = true});
  Renderer& renderer = state.screen->window.GetRenderer();
  const PixelSize size = Size();
  renderer.BeginCapture(size);
  // The viewport starts at the origin here, so a capture has no bars.
  DrawScene({{}, {size.width, size.height}});
  return renderer.EndCapture();
}

Bitmap Display::Capture(Rect pixels) {
  const Bitmap whole = Capture();
  // The rectangle has y upwards from the bottom left, as CanvasToPixels gives it. What lies
  // outside the picture is cut off.
  pixels = pixels.Overlap({{}, {whole.size.width, whole.size.height}});
  if (pixels.IsEmpty()) return {};
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  const int left = round(pixels.min.x);
  const int top = round(pixels.Max().y);
  Bitmap part = Bitmap::Blank({round(pixels.Max().x) - left, top - round(pixels.min.y)});
  // A sliver can round to no pixels at all.
  if (part.IsEmpty()) return {};
  for (int y = 0; y < part.size.height; ++y) {
    // Flips to rows from the top: in a picture 100 high, y from 20 to 50 is rows 50 to 79.
    std::copy_n(whole.At(left, whole.size.height - top + y), part.size.width * 4, part.At(0, y));
  }
  return part;
}

int Display::DrawCalls() { return state.screen ? state.screen->window.GetRenderer().DrawCalls() : 0; }

void Display::SetKeepAwake(bool awake) {
  if (!state.headless) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Display::ShowMessageBox(const std::string& title, const std::string& line) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), line.c_str(), nullptr);
}

Display::Events Display::PollEvents() {
  if (state.headless) return {};
  // The inverse takes window pixels back to canvas points. It is worked out on each poll, since
  // the window's size and the camera can change.
  return state.screen->window.PollEvents(CanvasTo(Viewport()).Inverse().value_or(Transform()));
}

void Display::Present() {
  if (state.headless || state.screen->window.IsMinimised()) return;
  Renderer& renderer = state.screen->window.GetRenderer();
  renderer.BeginFrame();
  DrawScene(Viewport());
  renderer.Present();
}

}  // namespace tumblo
