// Game time, which frames advance, and the calendar clock, which is handed to the engine.
#pragma once

#include <cstdint>
#include <functional>

namespace tumblo {

class Time {
 public:
  static constexpr float kFixedStep = 1.f / 60;

  // Seconds of game time since launch.
  static double Now() { return now_; }
  // The length of this frame; inside a physics step, the length of the step.
  static float Delta() { return delta_; }
  static std::int64_t FrameCount() { return frames_; }

 private:
  friend class Engine;

  static inline double now_ = 0;
  static inline float delta_ = kFixedStep;
  static inline std::int64_t frames_ = 0;
};

class WallClock {
 public:
  // Milliseconds since 1970 in UTC. Safe on any thread.
  using Source = std::function<std::int64_t()>;

  static std::int64_t UtcMillis();
  // What the device's time zone adds to UTC at this moment.
  static std::int64_t LocalOffsetMillis();

  // An empty source is the system's clock.
  static void SetSource(Source source);
};

}  // namespace tumblo
