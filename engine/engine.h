// The engine: it opens the window and the data folder, and runs frames. A process has one.
#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/clock.h"
#include "engine/graphics/display.h"

namespace tumblo {

struct EngineOptions {
  DisplayOptions display;
  std::filesystem::path data_folder;
  std::uint64_t seed = 0;
  WallClock::Source wall_clock;  // the system's when empty
  // Frames wait for requests, scene loads and background work, so that a run repeats however fast it goes.
  bool simulated = false;
};

class Engine {
 public:
  // Throws std::runtime_error, with a line for the user.
  explicit Engine(const EngineOptions& options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Runs frames in real time until the app quits.
  void Run();
  // The frame that follows this many seconds of real time since the one before, as Run has it between its sleeps.
  void Advance(double seconds);
  // Runs one frame of that length; nothing once the app has quit.
  void Frame(float seconds = Time::kFixedStep);
  bool HasQuit() const { return has_quit_; }

  // Asks to quit at the end of this frame: the app loses focus, pauses and quits, in a phone's order.
  static void Quit();
  // Components hear of a change at the start of the next frame.
  static void SetFocus(bool focused);
  static void SetPaused(bool paused);
  static void SetTargetFrameRate(int frames_per_second);

 private:
  void DeliverEvents();
  void StepPhysics(float seconds);
  void ApplyAppState(bool focused, bool paused);
  void Shutdown();

  bool simulated_;
  bool focused_ = true;
  bool paused_ = false;
  bool has_quit_ = false;
  double unsimulated_seconds_ = 0;
  double owed_seconds_ = 0;  // what evening out the frames has taken from the game's time, or added to it
};

}  // namespace tumblo
