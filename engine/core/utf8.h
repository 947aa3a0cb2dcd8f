// Stepping through UTF-8 that may be malformed.
#pragma once

#include <string>
#include <string_view>

namespace tumblo {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Takes the first character off a text that is not empty. A byte that begins none is kReplacementCharacter.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);
int CountCharacters(std::string_view text);

}  // namespace tumblo
