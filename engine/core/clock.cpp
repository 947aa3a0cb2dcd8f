/*
 * Reads the calendar clock from the installed source, or from the system when there is none, and
 * derives the time-zone offset for that same moment.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

namespace tumblo {
namespace {

WallClock::Source wall_clock_source;

}  // namespace

std::int64_t WallClock::UtcMillis() {
  using namespace std::chrono;
  if (wall_clock_source) return wall_clock_source();
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t WallClock::LocalOffsetMillis() {
  const std::time_t now = UtcMillis() / 1000;
  std::tm local{};
  // tm_gmtoff is in seconds, so 7200 becomes 7200000; a failed conversion counts as UTC.
  return localtime_r(&now, &local) ? std::int64_t{local.tm_gmtoff} * 1000 : 0;
}

void WallClock::SetSource(Source source) { wall_clock_source = std::move(source); }

}  // namespace tumblo
