/*
 * Counts simulated time in microseconds and keeps it in the data folder as milliseconds.
 */
#include "app/simulated_clock.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/io/files.h"
#include "protocol/record.h"

namespace tumblo {

SimulatedClock::SimulatedClock(const std::filesystem::path& data_folder) : file_(data_folder / "simulated-clock") {
  std::error_code unreadable;
  const bool played_for_real = std::filesystem::exists(data_folder / "prefs.json", unreadable);
  const auto stored = FromJson<std::int64_t>(Files::Read(file_).value_or(""));
  // A stored moment wins. Without one, a folder that already has prefs.json starts at the present,
  // so that its game does not go back in time.
  micros_ = stored.value_or(played_for_real ? WallClock::UtcMillis() : kFirstMoment) * 1000;
}

// Microseconds keep short steps accurate: sixty steps of 1/60 s add 1,000,020, while whole
// milliseconds would add 1020 ms.
void SimulatedClock::Advance(double seconds) { micros_ += std::llround(seconds * 1e6); }

void SimulatedClock::Save() const { static_cast<void>(Files::Write(file_, ToJson(UtcMillis()))); }

}  // namespace tumblo
