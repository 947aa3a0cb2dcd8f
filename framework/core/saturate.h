// Arithmetic on amounts that the server has named: a fortune does not turn into a debt.
#pragma once

#include <algorithm>
#include <cstdint>

namespace tumblo {

constexpr int Saturate(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}
constexpr int SaturatedSum(std::int64_t first, std::int64_t second) { return Saturate(first + second); }
// For times in milliseconds, which need the whole 64 bits.
constexpr std::int64_t SaturatedSum64(std::int64_t first, std::int64_t second) {
  if (second > 0 && first > INT64_MAX - second) return INT64_MAX;
  if (second < 0 && first < INT64_MIN - second) return INT64_MIN;
  return first + second;
}

}  // namespace tumblo
