// Changing the case of plain Latin letters, whatever the locale.
#pragma once

#include <string>
#include <string_view>

namespace tumblo {

inline std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

}  // namespace tumblo
