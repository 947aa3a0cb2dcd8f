// The whole app: the one place that knows every layer, and connects them.
#pragma once

#include <memory>
#include <optional>

#include "app/options.h"
#include "app/simulated_clock.h"
#include "engine/engine.h"
#include "framework/startup/game.h"
#include "platform/desktop/desktop_platform.h"
#include "server/local_server.h"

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

  // The stand-ins. Server() throws std::bad_optional_access when the settings name another.
  DesktopPlatform& Platform() { return *platform_; }
  server::LocalServer& Server() { return server_.value(); }

 private:
  WallClock::Source WallClockSource() const;
  void StartServer(const Options& options);

  // The engine comes last, since the scene uses all the rest until it has closed.
  std::unique_ptr<SimulatedClock> simulated_clock_;
  std::unique_ptr<Game> game_;
  std::optional<server::LocalServer> server_;
  std::unique_ptr<DesktopPlatform> platform_;
  Engine engine_;
};

}  // namespace tumblo
