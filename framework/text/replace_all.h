// Putting a value in place of every mark in a text: the "{0}" of a language table's text, or a product's "{price}".
#pragma once

#include <string>
#include <string_view>

namespace tumblo {

// The search goes on after each value, so a value that holds the mark is left as it is.
inline std::string ReplaceAll(std::string text, std::string_view mark, std::string_view value) {
  for (std::size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += value.size()) {
    text.replace(at, mark.size(), value);
  }
  return text;
}

}  // namespace tumblo
