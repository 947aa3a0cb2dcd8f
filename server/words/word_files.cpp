/*
 * Reads a word file whole and cuts it into lines, which are views into the text that the same
 * object keeps.
 */
#include "server/words/word_files.h"

#include <stdexcept>

#include "server/core/files.h"

namespace tumblo::server {

WordFile::WordFile(const std::string& name) : text_(ReadFile(AssetsFolder() / "Words" / (name + ".txt")).value_or("")) {
  // A file that could not be read counts as empty text and fails here too.
  if (!text_.ends_with('\n')) throw std::runtime_error("assets/Words/" + name + ".txt is missing or cut short");
  text_.pop_back();
  lines_ = Split(text_, '\n');
}

// Empty pieces are kept: "a,,b" gives three.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

}  // namespace tumblo::server
