// Reading the word lists' files.
#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tumblo::wordsmith {

// Returns the lines without their newlines, and none for an empty file. A file that cannot be
// opened throws, so it is not mistaken for an empty one.
inline std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
  return lines;
}

}  // namespace tumblo::wordsmith
