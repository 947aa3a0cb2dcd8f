#include "engine/graphics/window.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/ui/input.h"
#include "engine/ui/input_field.h"

#ifdef __SANITIZE_ADDRESS__
// The OpenGL driver holds some memory in its globals for good, and once it is unloaded that looks like a leak.
// Leaving libraries loaded keeps the leak check on for everything, the driver included.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace tumblo {
namespace {

constexpr int kTitleBarAllowance = 56;
constexpr PixelSize kLeastSize{180, 320};

[[noreturn]] void Fail(std::string_view why) { throw std::runtime_error(fmt::format("Cannot open a window: {}", why)); }

// Exactly 9:16, so that the canvas has its usual height.
PixelSize SizeForScreen() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Display::kUsualSize;
  const int unit = std::max(std::min((usable.h - kTitleBarAllowance) / 16, usable.w / 9), kLeastSize.width / 9);
  return {9 * unit, 16 * unit};
}

// A size asked for is kept when it fits the screen, beside a title bar; else it shrinks to fit, keeping its shape.
PixelSize FitToScreen(PixelSize asked) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return asked;
  const float room_width = float(usable.w);
  const float room_height = float(std::max(usable.h - kTitleBarAllowance, kLeastSize.height));
  const float scale = std::min(room_width / float(asked.width), room_height / float(asked.height));
  if (scale >= 1) return asked;
  const PixelSize fitted{std::max(int(float(asked.width) * scale), 1), std::max(int(float(asked.height) * scale), 1)};
  Log::Warning("The window of {}x{} does not fit on the screen, so it is {}x{}", asked.width, asked.height,
               fitted.width, fitted.height);
  return fitted;
}

// With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackToNoScreen() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void Paste() {
  const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
  if (!clipboard) return;
  const std::string_view text = clipboard.get();
  Input::TypeText(text.substr(0, text.find_first_of("\r\n")));
}

void HandleKeyDown(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  const Uint16 held = event.keysym.mod;
  if (key == SDLK_ESCAPE && !event.repeat) Input::SetBackKey(true);
  if (key == SDLK_BACKSPACE) Input::Backspace();
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::TypeText("\n");
  if ((key == SDLK_v && held & (KMOD_CTRL | KMOD_GUI)) || (key == SDLK_INSERT && held & KMOD_SHIFT)) Paste();
}

void HandleWindowEvent(const SDL_WindowEvent& event, Display::Events& events) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      events.focused = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      events.minimised = event.event == SDL_WINDOWEVENT_MINIMIZED;
      break;
  }
}

}  // namespace

Window::VideoSystem::~VideoSystem() {
  if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const DisplayOptions& options)
    : window_(nullptr, SDL_DestroyWindow), surface_(nullptr, SDL_FreeSurface) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (options.headless) {
    OpenHidden();
  } else {
    OpenVisible(options);
  }
}

void Window::OpenVisible(const DisplayOptions& options) {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  video_.started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!video_.started) Fail(SDL_GetError());
  if (FellBackToNoScreen()) Fail("there is no display");

  // The canvas takes the shape asked for, whatever size the window can have.
  first_size_ = options.size ? *options.size : SizeForScreen();
  const PixelSize size = options.size ? FitToScreen(first_size_) : first_size_;
  // It stays hidden until it has its renderer, which may make the window anew.
  window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                 size.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) Fail(SDL_GetError());
  SDL_SetWindowMinimumSize(window_.get(), kLeastSize.width, kLeastSize.height);
  // SDL tries its renderers in turn, and the software one last.
  SDL_Renderer* device = SDL_CreateRenderer(window_.get(), -1, 0);
  if (!device) Fail(SDL_GetError());
  renderer_ = std::make_unique<Renderer>(device);
  SDL_ShowWindow(window_.get());
}

void Window::OpenHidden() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  video_.started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (video_.started) window_.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
  SDL_Renderer* device = window_ ? SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
  if (!device) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
    device = SDL_CreateSoftwareRenderer(surface_.get());
  }
  if (!device) Fail(SDL_GetError());
  renderer_ = std::make_unique<Renderer>(device);
}

bool Window::IsMinimised() const { return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED; }

Display::Events Window::PollEvents(const Transform& pixels_to_canvas) {
  // An input method should only come up while there is a field to type into.
  if (const bool typing = bool(InputField::Focused()); typing != bool(SDL_IsTextInputActive())) {
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
  }

  // On a high-density display the mouse is reported in points, each of several pixels.
  int width_in_points = 0;
  SDL_GetWindowSize(window_.get(), &width_in_points, nullptr);
  const float density = float(renderer_->OutputSize().width) / float(std::max(width_in_points, 1));
  const auto on_canvas = [&](const auto& mouse) {
    return pixels_to_canvas(Vec2(mouse.x + 0.5, mouse.y + 0.5) * density);
  };

  Display::Events events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        events.close = true;
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window, events);
        break;
      case SDL_MOUSEMOTION:
        Input::MovePointer(on_canvas(event.motion));
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) Input::PressPointer(on_canvas(event.button));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) Input::ReleasePointer(on_canvas(event.button));
        break;
      case SDL_MOUSEWHEEL:
        Input::TurnWheel(event.wheel.preciseY - event.wheel.preciseX);
        break;
      case SDL_KEYDOWN:
        HandleKeyDown(event.key);
        break;
      case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE) Input::SetBackKey(false);
        break;
      case SDL_TEXTINPUT:
        Input::TypeText(event.text.text);
        break;
    }
  }
  return events;
}

}  // namespace tumblo
