// The system's window with its renderer, or a hidden stand-in that only serves captures.
#pragma once

#include <memory>

#include "engine/graphics/display.h"
#include "engine/graphics/renderer.h"

struct SDL_Window;
struct SDL_Surface;

namespace tumblo {

class Window {
 public:
  // Throws std::runtime_error, with a line for the user.
  explicit Window(const DisplayOptions& options);

  Renderer& GetRenderer() { return *renderer_; }
  // The size that it was asked to have, whatever a window manager has made of it.
  PixelSize FirstSize() const { return first_size_; }
  bool IsMinimised() const;

  // Hands the pointer and the keys to Input. The transform takes pixels, from the top left, to the canvas.
  Display::Events PollEvents(const Transform& pixels_to_canvas);

 private:
  struct VideoSystem {
    ~VideoSystem();
    bool started = false;
  };

  void OpenVisible(const DisplayOptions& options);
  void OpenHidden();

  VideoSystem video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
  std::unique_ptr<Renderer> renderer_;
  PixelSize first_size_;
};

}  // namespace tumblo
