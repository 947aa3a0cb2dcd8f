/*
 * Writes each line to stderr, counts the errors and passes the line to one optional listener, all
 * under a single lock, so lines from several threads do not mix.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace tumblo {
namespace {

// Recursive because the listener runs with the lock held and may call back into Log, for instance
// for ErrorCount.
std::recursive_mutex log_mutex;
std::function<void(Log::Level, std::string_view)> log_listener;
int error_count = 0;

const char* Label(Log::Level level) {
  return level == Log::Level::Error ? "error" : level == Log::Level::Warning ? "warning" : "info";
}

}  // namespace

void Log::Write(Level level, std::string_view line) {
  const std::lock_guard lock(log_mutex);
  if (level == Level::Error) ++error_count;
  std::fprintf(stderr, "[%s] %.*s\n", Label(level), static_cast<int>(line.size()), line.data());
  if (log_listener) log_listener(level, line);
}

int Log::ErrorCount() {
  const std::lock_guard lock(log_mutex);
  return error_count;
}

void Log::Listen(std::function<void(Level, std::string_view)> listener) {
  const std::lock_guard lock(log_mutex);
  log_listener = std::move(listener);
}

}  // namespace tumblo
