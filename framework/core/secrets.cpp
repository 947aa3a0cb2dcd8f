/*
 * Masks what goes into the log. JSON is parsed, rebuilt by a recursive walk and dumped again, so
 * the output is a new text and the caller's is untouched. Addresses are cut up as plain text.
 */
#include "framework/core/secrets.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "protocol/json.h"

namespace tumblo {
namespace {

constexpr char kMask[] = "***";

// A key that ends in one of these holds a secret, if it holds a text: a "token" that is a number is money.
constexpr std::array<std::string_view, 8> kSecretEndings = {"token",  "receipt", "payload",   "key",
                                                            "secret", "sign",    "signature", "password"};

// The key is lowered first, so "accessToken" and "ACCESS_TOKEN" both match the ending "token".
// "iv" must match whole, or words that merely end in it would be masked.
bool IsSecretKey(std::string key) {
  std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return key == "iv" || std::ranges::any_of(kSecretEndings, [&](auto ending) { return key.ends_with(ending); });
}

Json Masked(const Json& json) {
  if (const auto* object = json.As<Json::Object>()) {
    Json::Object masked;
    for (const auto& [key, value] : *object) {
      // An object or array under a secret key is still walked, not replaced.
      masked.emplace_back(key, value.As<std::string>() && IsSecretKey(key) ? Json(kMask) : Masked(value));
    }
    return masked;
  }
  if (const auto* array = json.As<Json::Array>()) {
    Json::Array masked;
    for (const Json& item : *array) masked.push_back(Masked(item));
    return masked;
  }
  const auto* text = json.As<std::string>();
  // A string that opens with a brace goes back through MaskJson, so one that does not parse turns
  // into its byte count.
  return text && text->starts_with('{') ? Json(MaskJson(*text)) : json;
}

}  // namespace

std::string MaskJson(std::string_view text) {
  const std::optional<Json> json = Json::Parse(text);
  // A bare string or number is valid JSON too, but has no key to judge it by, so it counts as
  // unreadable.
  if (!json || !(json->As<Json::Object>() || json->As<Json::Array>())) return fmt::format("({} bytes)", text.size());
  return Masked(*json).Dump();
}

std::string MaskAddress(std::string_view address) {
  const std::size_t query = address.find('?');
  std::string masked(address.substr(0, query));
  if (const std::size_t slashes = masked.find("//"); slashes != std::string::npos) {
    const std::size_t host = slashes + 2;
    // The search runs backwards from the first slash after the host, so an '@' further along the
    // path is not taken for the end of a password.
    const std::size_t at = masked.rfind('@', masked.find('/', host));
    if (at != std::string::npos && at >= host) masked.replace(host, at - host, kMask);
  }
  if (query == std::string_view::npos) return masked;

  bool in_value = false;
  // Skips from '=' to the next '&'; a second '=' inside a value is dropped with it.
  for (const char letter : address.substr(query)) {
    in_value = in_value && letter != '&';
    if (in_value) continue;
    masked += letter;
    in_value = letter == '=';
    if (in_value) masked += kMask;
  }
  return masked;
}

}  // namespace tumblo
