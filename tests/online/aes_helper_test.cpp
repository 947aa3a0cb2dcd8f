// The app and its server share one cipher and would agree on a mistake, so these texts come from the command
// "openssl enc -aes-128-cbc -base64 -A".
#include "online/http/aes_helper.h"

#include <gtest/gtest.h>

namespace tumblo {
namespace {

TEST(Cipher, AgreesWithTheOpensslCommand) {
  GameConfig::settings.server = {.key = "0123456789abcdef", .iv = "abcdefghijklmnop"};
  const std::pair<const char*, const char*> cases[] = {
      {"", "gdhetxVyVGOIr0wMPWN5FA=="},
      {R"({"code":1234567})", "tKHsBj+iHzJxYkKjKusEGCPZeoUppyhMdz2cU/W8WY8="},
      {R"({"name":"Zoë 提示"})", "rcJt7lSiJfhoMhVTqWX8FhQsjOQfp3YXbC/xhSBjaEg="},
  };
  for (const auto& [plain, enciphered] : cases) {
    EXPECT_EQ(AESHelper::Encrypt(plain), enciphered);
    EXPECT_EQ(AESHelper::Decrypt(enciphered), plain);
  }
}

}  // namespace
}  // namespace tumblo
