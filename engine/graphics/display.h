// The window, or what stands for it when there is no display.
#pragma once

#include <optional>
#include <string>

#include "engine/graphics/bitmap.h"

namespace tumblo {

struct DisplayOptions {
  std::string title;
  std::optional<PixelSize> size;  // else as high as the screen allows, or 540 by 960 without one
  bool headless = false;          // no window: frames are drawn only when their pixels are asked for
};

class Display {
 public:
  static constexpr PixelSize kUsualSize{540, 960};

  // The pixels that the canvas covers.
  static PixelSize Size();
  // Draws the scene as it stands now, and returns the pixels of the canvas.
  static Bitmap Capture();
  // The same for a rectangle in pixels, measured from the bottom left and cut to the canvas.
  static Bitmap Capture(Rect pixels);
  static Vec2 CanvasToPixels(Vec2 point);
  // Of the last frame that was drawn.
  static int DrawCalls();
  static void SetKeepAwake(bool awake);
  // A line in a box of the system's own, until the user closes it. It needs no window, and without a display it is
  // not shown.
  static void ShowMessageBox(const std::string& title, const std::string& line);

  // --- The engine's side

  // What the window has reported since the last frame, beside the input that goes to Input.
  struct Events {
    bool close = false;
    std::optional<bool> focused;
    std::optional<bool> minimised;
  };

  // Throws std::runtime_error, with a line for the user, when there can be no window.
  static void Open(const DisplayOptions& options);
  static void Close();
  // The shape that the window first had decides this; resizing only adds bars.
  static Vec2 CanvasSize();
  static void SetWidestAspect(float aspect);
  static Events PollEvents();
  // Draws the scene into the window; nothing when it is headless or minimised.
  static void Present();
};

}  // namespace tumblo
