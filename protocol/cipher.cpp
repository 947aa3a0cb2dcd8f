#include "protocol/cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace tumblo {
namespace {

constexpr std::size_t kBlockSize = 16;
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// A reply is mostly digits, and a table finds its end far sooner than a search of the alphabet for each one.
constexpr std::array<bool, 256> kIsDigit = [] {
  std::array<bool, 256> is{};
  for (const char digit : kAlphabet) is[static_cast<unsigned char>(digit)] = true;
  return is;
}();

enum class Direction { kDecipher = 0, kEncipher = 1 };

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::optional<std::string> RunAes(Direction direction, std::string_view input, std::string_view key,
                                  std::string_view iv) {
  if (key.size() != kCipherKeySize || iv.size() != kCipherKeySize) {
    throw std::invalid_argument("The cipher's key and vector must be 16 bytes each");
  }
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  std::string output(input.size() + kBlockSize, '\0');
  int body = 0;
  int tail = 0;
  if (!EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(iv),
                         static_cast<int>(direction)) ||
      !EVP_CipherUpdate(context.get(), Bytes(output), &body, Bytes(input), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), Bytes(output) + body, &tail)) {
    // A stale error would be taken for its own by the next TLS call on this thread.
    ERR_clear_error();
    return std::nullopt;
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string Encipher(std::string_view plain, std::string_view key, std::string_view iv) {
  return ToBase64(RunAes(Direction::kEncipher, plain, key, iv).value());
}

std::optional<std::string> Decipher(std::string_view text, std::string_view key, std::string_view iv) {
  const std::optional<std::string> bytes = FromBase64(text);
  return bytes ? RunAes(Direction::kDecipher, *bytes, key, iv) : std::nullopt;
}

std::string ToBase64(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

  // OpenSSL would take padding anywhere, and counts it as bytes.
  const std::size_t length =
      std::ranges::find_if(digits, [](char c) { return !kIsDigit[static_cast<unsigned char>(c)]; }) - digits.begin();
  const std::size_t padding = digits.size() - length;
  if (digits.size() % 4 != 0 || padding > 2 || digits.find_first_not_of('=', length) != digits.npos)
    return std::nullopt;

  std::string bytes(digits.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Bytes(bytes), Bytes(digits), static_cast<int>(digits.size())) < 0) return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace tumblo
