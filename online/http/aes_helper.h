// The cipher of the game server's bodies, under the key and vector of the settings.
#pragma once

#include "framework/config/game_config.h"
#include "protocol/cipher.h"

namespace tumblo {

struct AESHelper {
  static inline const std::string& PublicKey = GameConfig::settings.server.key;
  static inline const std::string& Iv = GameConfig::settings.server.iv;

  static std::string Encrypt(std::string_view str, std::string_view key = PublicKey) { return Encipher(str, key, Iv); }
  static std::optional<std::string> Decrypt(std::string_view str, std::string_view key = PublicKey) {
    return Decipher(str, key, Iv);
  }
};

}  // namespace tumblo
