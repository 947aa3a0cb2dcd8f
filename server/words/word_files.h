// The files that the build makes from the word lists. Each is read when it is first needed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tumblo::server {

// The lines of assets/Words/<name>.txt.
class WordFile {
 public:
  explicit WordFile(const std::string& name);
  WordFile(const WordFile&) = delete;
  WordFile& operator=(const WordFile&) = delete;

  const std::vector<std::string_view>& Lines() const { return lines_; }

 private:
  std::string text_;
  std::vector<std::string_view> lines_;
};

std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace tumblo::server
