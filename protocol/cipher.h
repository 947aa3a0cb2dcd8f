// The cipher of request and reply bodies: AES-128 in CBC mode with PKCS#7 padding, written as Base64.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tumblo {

// The length of both the key and the vector. Any other throws std::invalid_argument.
inline constexpr std::size_t kCipherKeySize = 16;

std::string Encipher(std::string_view plain, std::string_view key, std::string_view iv);
// Nothing for a text that is not Base64, is not whole blocks, or has the wrong padding.
std::optional<std::string> Decipher(std::string_view text, std::string_view key, std::string_view iv);

// The standard alphabet with "=" padding. Writing adds no line breaks, and reading skips white space.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace tumblo
