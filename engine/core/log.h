// The log, on standard error. An error is a defect of ours, and fails any test that meets it; trouble that comes
// from outside (a lost connection, a refusal, a full disk) is a warning.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace tumblo {

class Log {
 public:
  enum class Level { Info, Warning, Error };

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }

  // Safe on any thread.
  static void Write(Level level, std::string_view line);
  static int ErrorCount();

  // Shows every line to a listener as well; an empty one stops that.
  static void Listen(std::function<void(Level, std::string_view)> listener);
};

// Runs game code on the engine's behalf: what it throws is logged, and the frame goes on.
template <class Work>
void Guard(std::string_view where, Work&& work) {
  try {
    work();
  } catch (const std::exception& failure) {
    Log::Error("{}: {}", where, failure.what());
  }
}

}  // namespace tumblo
