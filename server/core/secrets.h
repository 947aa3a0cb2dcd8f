// What the server shares with its clients and nobody else, made afresh for every data folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "protocol/record.h"

namespace tumblo::server {

struct Secrets {
  RECORD;
  FIELD(std::string, key);
  FIELD(std::string, iv);
  FIELD(std::string, upload_token);
  FIELD(std::string, dictionary_key);
};

Secrets LoadOrMakeSecrets(const std::filesystem::path& folder);

// Lower-case letters and digits that cannot be guessed.
std::string NewToken(std::size_t length);
// SHA-256, in hexadecimal: the form in which a token is stored.
std::string Digest(std::string_view token);

}  // namespace tumblo::server
