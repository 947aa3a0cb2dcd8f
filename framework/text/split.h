// Taking dates, versions and rows apart.
#pragma once

#include <charconv>
#include <string_view>
#include <vector>

namespace tumblo {

// Empty parts are kept, so there is always at least one. They point into `text`.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    parts.push_back(text.substr(0, end));
  }
  parts.push_back(text);
  return parts;
}

// 0 when the text does not begin with a number that fits.
inline int LeadingNumber(std::string_view text) {
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

}  // namespace tumblo
