#include "app/application.h"

#include "engine/scene/scene.h"

namespace tumblo {

Application::Application(const Options& options)
    : simulated_clock_(options.simulated ? std::make_unique<SimulatedClock>(options.data_dir) : nullptr),
      engine_({.display = {.title = "Tumblo", .size = options.window, .headless = options.simulated},
               .data_folder = options.data_dir,
               .seed = options.seed,
               .wall_clock = WallClockSource(),
               .simulated = options.simulated}) {
  if (simulated_clock_) simulated_clock_->Save();
  Scene::Load("Launcher");
}

Application::~Application() {
  if (simulated_clock_) simulated_clock_->Save();
}

void Application::Frame() {
  SkipWallClock(Time::kFixedStep);
  engine_.Frame();
}

void Application::SkipWallClock(double seconds) {
  if (simulated_clock_) simulated_clock_->Advance(seconds);
}

WallClock::Source Application::WallClockSource() const {
  if (!simulated_clock_) return {};
  return [clock = simulated_clock_.get()] { return clock->UtcMillis(); };
}

}  // namespace tumblo
