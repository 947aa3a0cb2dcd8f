// Keeps the log's lines, and fails the test for any error that the test has not claimed.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace tumblo {

class LogWatch {
 public:
  LogWatch() {
    Log::Listen([this](Log::Level level, std::string_view line) {
      lines_.emplace_back(line);
      if (level == Log::Level::Error) errors_.emplace_back(line);
    });
  }
  ~LogWatch() {
    Log::Listen({});
    for (const std::string& error : errors_) ADD_FAILURE() << "Logged error: " << error;
  }

  // How many errors have held that text; they no longer fail the test.
  int ClaimErrors(std::string_view text) { return static_cast<int>(std::erase_if(errors_, Holds{text})); }
  // How many lines of any level have held that text.
  int Count(std::string_view text) const { return static_cast<int>(std::ranges::count_if(lines_, Holds{text})); }

 private:
  struct Holds {
    std::string_view text;
    bool operator()(const std::string& line) const { return line.find(text) != std::string::npos; }
  };

  std::vector<std::string> lines_;
  std::vector<std::string> errors_;
};

}  // namespace tumblo
