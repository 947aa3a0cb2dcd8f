/*
 * Independent helpers for digests, rounding, chance, durations, splitting and checks of
 * characters. PathToString and ToPath are a pair and must keep the same format. The number checks
 * share IsDigits and differ in whether they allow a sign and a point.
 */
#include "framework/carried/string_utils.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <random>

#include "engine/core/utf8.h"
#include "engine/scene/expression.h"
#include "framework/text/split.h"

namespace tumblo {
namespace {

// Works in double and narrows at the end. With 2 decimals, 0.125 becomes 12.5, goes to the even 12
// and returns as 0.12.
float Round(float value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return static_cast<float>(std::nearbyint(value * scale) / scale);
}

// Takes off one sign at most, so "--5" keeps a minus and fails the digit check.
std::string_view WithoutSign(std::string_view text) {
  return text.substr(text.starts_with('+') || text.starts_with('-') ? 1 : 0);
}

bool IsDigits(std::string_view text, std::ptrdiff_t most_points) {
  return text.find_first_not_of("0123456789.") == std::string_view::npos &&
         std::ranges::count(text, '.') <= most_points;
}

}  // namespace

std::string StringUtils::MD5(std::string_view text) {
  std::array<unsigned char, 16> digest{};
  EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  // The format applies to each byte, and its leading zero keeps the length at 32: byte 10 is "0A".
  return fmt::format("{:02X}", fmt::join(digest, ""));
}

Vec2 StringUtils::Vector2ToRound(Vec2 vector, int decimals) {
  return {Round(vector.x, decimals), Round(vector.y, decimals)};
}

std::array<float, 3> StringUtils::Vector3ToRound(std::array<float, 3> vector, int decimals) {
  for (float& component : vector) component = Round(component, decimals);
  return vector;
}

bool StringUtils::OnProbability(float value) {
  std::mt19937 generator(std::random_device{}());
  // Compares with a whole number from 0 to 99. A value of 0.25 wins on 0 to 24, which is 25 draws
  // in 100; 0 cannot win, and 1 cannot lose.
  return value * 100 > static_cast<float>(std::uniform_int_distribution(0, 99)(generator));
}

std::string StringUtils::GetTimeString(std::int64_t second) {
  const std::pair<std::int64_t, const char*> parts[] = {
      {second / 86400, "天"}, {second / 3600 % 24, "时"}, {second / 60 % 60, "分"}, {second % 60, "秒"}, {0, ""}};
  // The last entry is a sentinel that gives the seconds a neighbour to look at. Only the direct
  // neighbour is added, so 86460 seconds are "1天", without the minute. Zero and negative times end
  // in the empty text.
  for (const auto* part = parts; part + 1 != std::end(parts); ++part) {
    if (part->first <= 0) continue;
    const auto& [next, next_unit] = part[1];
    return fmt::format("{}{}", part->first, part->second) + (next > 0 ? fmt::format("{:02}{}", next, next_unit) : "");
  }
  return "";
}

bool StringUtils::KeyValue(std::string_view keyValue, std::string& key, std::string& value, char split) {
  const std::size_t at = keyValue.find(split);
  const bool found = at != std::string_view::npos;
  // The key is written before the value is read, so keyValue must not point into key. Splitting
  // "a=b=c" at '=' gives "a" and "b=c".
  key = keyValue.substr(0, found ? at : 0);
  if (found) {
    keyValue.remove_prefix(at + 1);
  } else if (!keyValue.empty()) {
    TakeCharacter(keyValue);
  }
  value = keyValue;
  return found;
}

std::string StringUtils::PathToString(const std::vector<Vec2>& path) {
  std::string text;
  for (const Vec2 point : path) text += fmt::format("{},{},", point.x, point.y);
  return text;
}

void StringUtils::ToPath(std::vector<Vec2>& path, std::string_view moveList) {
  if (moveList.empty()) return;
  path.clear();
  const std::vector<std::string_view> items = Split(moveList, ',');
  // Items are read in twos, and a single one left over, such as the one after the closing comma,
  // is ignored. A pair with an unreadable number is dropped whole, which keeps the later pairs
  // aligned.
  for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
    const auto x = ParseNumber(items[i]), y = ParseNumber(items[i + 1]);
    if (x && y) path.emplace_back(*x, *y);
  }
}

bool StringUtils::IsLegal(std::string_view text) {
  // Created once and kept for the whole run. The plain iswalnum depends on the program's current
  // locale, so it serves just as the fallback when this locale cannot be created.
  static const locale_t kUnicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  if (text.empty()) return false;
  while (!text.empty()) {
    const auto character = static_cast<wint_t>(TakeCharacter(text));
    if (character != '_' && !(kUnicode ? iswalnum_l(character, kUnicode) : std::iswalnum(character))) return false;
  }
  return true;
}

bool StringUtils::IsNumeric(std::string_view text) { return !text.empty() && IsDigits(WithoutSign(text), 1); }
bool StringUtils::IsInt(std::string_view text) { return !text.empty() && IsDigits(WithoutSign(text), 0); }
// Unlike IsInt, this allows one point but no sign: "1.5" passes and "+1" does not.
bool StringUtils::IsUnsign(std::string_view text) { return !text.empty() && IsDigits(text, 1); }

}  // namespace tumblo
