/*
 * Holds a moment as milliseconds since 1970 and derives the day and the time of day from it, both
 * by way of Date, which rounds down to midnight.
 */
#include "server/core/server_time.h"

#include <fmt/format.h>

namespace tumblo::server {

using namespace std::chrono;

ServerTime::ServerTime(system_clock::time_point moment)
    : timestamp_(floor<milliseconds>(moment.time_since_epoch()).count()) {}

std::int64_t ServerTime::MillisecondsLeftInDay() const {
  // Ranges from 86,400,000 at midnight itself down to 1 in the day's last millisecond.
  return milliseconds((Date() + days(1)).time_since_epoch()).count() - timestamp_;
}

// Rounding down, not towards zero, puts moments before 1970 in their own day.
sys_days ServerTime::Date() const { return sys_days(floor<days>(milliseconds(timestamp_))); }

std::string ServerTime::Day() const { return DayText(Date()); }

std::string ServerTime::DayAndTime() const {
  const hh_mm_ss time(milliseconds(timestamp_) - Date().time_since_epoch());
  return fmt::format("{} {:02}:{:02}:{:02}", Day(), time.hours().count(), time.minutes().count(),
                     time.seconds().count());
}

std::string DayText(year_month_day date) {
  return fmt::format("{:04}-{:02}-{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

}  // namespace tumblo::server
