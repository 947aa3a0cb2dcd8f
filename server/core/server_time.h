// A moment as the server tells it. Its days run from midnight to midnight, UTC.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace tumblo::server {

class ServerTime {
 public:
  explicit ServerTime(std::chrono::system_clock::time_point moment);
  explicit ServerTime(std::int64_t timestamp) : timestamp_(timestamp) {}

  // Milliseconds since 1970.
  std::int64_t Timestamp() const { return timestamp_; }
  std::int64_t MillisecondsLeftInDay() const;
  std::chrono::sys_days Date() const;
  // "yyyy-MM-dd"
  std::string Day() const;
  // "yyyy-MM-dd HH:mm:ss"
  std::string DayAndTime() const;

  ServerTime operator+(std::chrono::milliseconds span) const { return ServerTime(timestamp_ + span.count()); }
  auto operator<=>(const ServerTime&) const = default;

 private:
  std::int64_t timestamp_;
};

// "yyyy-MM-dd"
std::string DayText(std::chrono::year_month_day date);

}  // namespace tumblo::server
