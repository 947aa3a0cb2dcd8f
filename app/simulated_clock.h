// The calendar clock of a run on simulated time. It moves with the frames and when it is told to skip.
//
// In a fresh data folder it starts at a fixed moment, so that a run repeats. A later run in that folder goes on from
// where the last one stopped, so that time never runs backwards for the stored game.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>

namespace tumblo {

class SimulatedClock {
 public:
  // Wednesday 11 March 2026, noon in UTC.
  static constexpr std::int64_t kFirstMoment = 1'773'230'400'000;

  explicit SimulatedClock(const std::filesystem::path& data_folder);

  // Safe on any thread.
  std::int64_t UtcMillis() const { return micros_ / 1000; }
  void Advance(double seconds);
  void Save() const;

 private:
  std::filesystem::path file_;
  std::atomic<std::int64_t> micros_;
};

}  // namespace tumblo
