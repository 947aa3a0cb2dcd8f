/*
 * Decodes and encodes UTF-8 one character at a time. TakeCharacter consumes at least one byte on
 * every call, so CountCharacters ends on malformed text too, where each rejected lead byte counts
 * as one character.
 */
#include "engine/core/utf8.h"

#include <bit>

namespace tumblo {

char32_t TakeCharacter(std::string_view& text) {
  static constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const std::size_t length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || text.size() < length - 1) return kReplacementCharacter;

  char32_t character = lead & (0x7F >> length);
  for (const char byte : text.substr(0, length - 1)) {
    // Only the lead byte has been removed so far, so the next call starts right after it and a
    // good character there is not lost.
    if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
    character = character << 6 | (byte & 0x3F);
  }
  const bool is_surrogate = character >= 0xD800 && character <= 0xDFFF;
  // The table refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must
  // reach.
  if (character < kLeastOfLength[length] || character > 0x10FFFF || is_surrogate) return kReplacementCharacter;
  text.remove_prefix(length - 1);
  return character;
}

void AppendCharacter(std::string& text, char32_t character) {
  static constexpr char32_t kLeads[] = {0, 0xC0, 0xE0, 0xF0};
  int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
  // U+00E9 has one trailing byte: the lead is C0 | 3 = C3, and the loop adds 80 | 29 = A9.
  text += static_cast<char>(kLeads[trailing] | character >> 6 * trailing);
  while (trailing-- > 0) text += static_cast<char>(0x80 | (character >> 6 * trailing & 0x3F));
}

int CountCharacters(std::string_view text) {
  int count = 0;
  for (; !text.empty(); ++count) TakeCharacter(text);
  return count;
}

}  // namespace tumblo
