/*
 * Holds the code behind the shared state: the common request body, the translation of currencies,
 * small text helpers and the brake on loading ads.
 */
#include "framework/config/play_zone.h"

#include <algorithm>
#include <array>
#include <regex>

#include "engine/core/clock.h"
#include "framework/startup/game.h"

namespace tumblo {
namespace {

// By currency number.
constexpr std::array<std::string_view, 4> kCurrencyWords = {"intelligence", "token", "cash", "star"};
constexpr int kTokens = 1;

constexpr std::int64_t kAdsLoadPauseMillis = 5000;

}  // namespace

void PlayZone::BuildCommonJSON() { CommonJSON = ToJson(Common{BaseParam}); }

int PlayZone::GetClientGoldType(std::string_view serverType) {
  const auto word = std::ranges::find(kCurrencyWords, serverType);
  // The position in the table is the number, so "cash" is 2. The order of the words must therefore
  // stay as it is, with "token" at kTokens.
  return word == kCurrencyWords.end() ? kTokens : static_cast<int>(word - kCurrencyWords.begin());
}

std::string_view PlayZone::GetServerGoldType(int type) {
  return kCurrencyWords[type >= 0 && type < std::ssize(kCurrencyWords) ? type : kTokens];
}

bool PlayZone::IsEmail(std::string_view text) {
  // The matcher recurses on every letter, and no address is longer than this.
  constexpr std::size_t kLongestAddress = 320;
  static const std::regex pattern(R"(^\w+@\w{2,5}.com)");
  text = text.substr(0, kLongestAddress);
  return std::regex_search(text.begin(), text.end(), pattern);
}

// Dividing by 100.0 keeps the cents: 1250 is "12.50".
std::string PlayZone::KeepTwoNumber(int cents) { return cents == 0 ? "0" : fmt::format("{:.2f}", cents / 100.0); }

std::string PlayZone::KeepTimeDefult(int number) { return fmt::format("{:02}", number); }

void PlayZone::DoAdsLoad() {
  const std::int64_t now = WallClock::UtcMillis();
  // LAST_LOAD_TIME starts at 0, so the first call of a run goes through.
  if (now - LAST_LOAD_TIME < kAdsLoadPauseMillis) return;
  // Noted before the load starts, so the pause counts from the attempt, whatever comes of it.
  LAST_LOAD_TIME = now;
  Game::Current().LoadAds();
}

}  // namespace tumblo
