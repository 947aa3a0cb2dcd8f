/*
 * Tests an address for a listed scheme and for control characters, then encodes its blanks and
 * hands it to the platform's Launch.
 */
#include "platform/browser.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/log.h"

namespace tumblo {
namespace {

constexpr std::array<std::string_view, 4> kSchemes{"http://", "https://", "mailto:", "market://"};

bool MayOpen(std::string_view address) {
  const auto has_scheme = [address](std::string_view scheme) {
    return std::ranges::equal(scheme, address.substr(0, scheme.size()),
                              [](char wanted, unsigned char given) { return wanted == std::tolower(given); });
  };
  return std::ranges::any_of(kSchemes, has_scheme) &&
         std::ranges::none_of(address, [](unsigned char letter) { return std::iscntrl(letter); });
}

}  // namespace

void Browser::Open(std::string_view address) {
  if (!MayOpen(address)) {
    Log::Warning("An address that is no web, store or mail address was not opened");
    return;
  }
  // A handler could take a blank for the end of the address and the rest for options.
  std::string encoded;
  // "a b" becomes "a%20b"; other characters, a percent sign included, stay as they are.
  for (const char letter : address) encoded += letter == ' ' ? std::string_view("%20") : std::string_view(&letter, 1);
  Instance().Launch(encoded);
}

}  // namespace tumblo
