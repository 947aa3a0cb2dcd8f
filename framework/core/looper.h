// The base of the main loop, and the debug log, which is silent unless GameConfig::EnableDebug is set.
#pragma once

#include "engine/core/log.h"
#include "framework/config/game_config.h"

namespace tumblo {

class Looper {
 public:
  virtual ~Looper() = default;

  // False from Init or Update ends the app.
  virtual bool Init() { return true; }
  virtual bool Exit() { return true; }
  virtual bool Update() = 0;

  // Whatever may hold a token, a receipt or a key goes through framework/core/secrets.h first.
  template <class... Args>
  static void Log(fmt::format_string<Args...> format, Args&&... args) {
    Debug(Log::Level::Info, "[提示]:", format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Debug(Log::Level::Warning, "", format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Debug(Log::Level::Error, "", format, fmt::make_format_args(args...));
  }
  static void LogException(const std::exception& failure) { LogError("{}", failure.what()); }

  // Logs an error whatever the switch says.
  static void Assert(bool condition, std::string_view text) {
    if (!condition) Log::Write(Log::Level::Error, text);
  }

 private:
  static void Debug(Log::Level level, const char* prefix, fmt::string_view format, fmt::format_args args) {
    if (GameConfig::EnableDebug) Log::Write(level, prefix + fmt::vformat(format, args));
  }
};

}  // namespace tumblo
