// The whole app: the one place that knows every layer, and connects them.
#pragma once

#include <memory>
#include <optional>

#include "app/options.h"
#include "app/simulated_clock.h"
#include "engine/engine.h"

namespace tumblo {

class Application {
 public:
  // Opens the launcher scene; no frame has run yet. Throws std::runtime_error, with a line for the user.
  explicit Application(const Options& options);
  ~Application();

  // In real time, until the app quits.
  void Run() { engine_.Run(); }

  // On simulated time: one frame, and a move of the calendar clock without frames.
  void Frame();
  void SkipWallClock(double seconds);
  bool HasQuit() const { return engine_.HasQuit(); }

 private:
  WallClock::Source WallClockSource() const;

  std::unique_ptr<SimulatedClock> simulated_clock_;
  Engine engine_;
};

}  // namespace tumblo
