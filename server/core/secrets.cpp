/*
 * Reads a data folder's keys from secrets.json, or draws them at random and writes them there if
 * the file does not exist yet, so that later starts find the same ones. NewToken and Digest also
 * serve other code that hands out tokens and checks them.
 */
#include "server/core/secrets.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

#include "protocol/cipher.h"
#include "server/core/files.h"

namespace tumblo::server {
namespace {

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kLettersAndDigits = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kBothCasesAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string RandomText(std::size_t length, std::string_view alphabet) {
  std::string text;
  while (text.size() < length) {
    unsigned char byte = 0;
    if (RAND_bytes(&byte, 1) != 1) throw std::runtime_error("the system has no random numbers to give");
    // Drawing again, rather than wrapping round, keeps every character equally likely.
    if (const std::size_t index = byte % 64; index < alphabet.size()) text += alphabet[index];
  }
  return text;
}

}  // namespace

Secrets LoadOrMakeSecrets(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "secrets.json";
  if (const std::optional<std::string> text = ReadFile(file)) {
    const std::optional<Secrets> stored = FromJson<Secrets>(*text);
    // A file that is there but unusable stops the start instead of being replaced, since new keys
    // would not match those that clients already have.
    if (!stored || stored->key.size() != kCipherKeySize || stored->iv.size() != kCipherKeySize ||
        stored->upload_token.empty() || stored->dictionary_key.empty()) {
      throw std::runtime_error(fmt::format("{} is damaged; delete it to have new keys made", file.string()));
    }
    return *stored;
  }
  const Secrets secrets{.key = RandomText(kCipherKeySize, kBothCasesAndDigits),
                        .iv = RandomText(kCipherKeySize, kLetters),
                        .upload_token = NewToken(16),
                        .dictionary_key = NewToken(49)};
  WritePrivateFile(file, ToJson(secrets));
  return secrets;
}

std::string NewToken(std::size_t length) { return RandomText(length, kLettersAndDigits); }

std::string Digest(std::string_view token) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), digest.data());
  // Two digits per byte, with a leading zero where needed, make every digest 64 characters long: a
  // byte of 10 gives "0a".
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace tumblo::server
