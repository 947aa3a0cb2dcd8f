// Arithmetic on amounts that the server has named: a fortune does not turn into a debt.
#pragma once

#include <algorithm>
#include <cstdint>

namespace tumblo {

constexpr int Saturate(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}
constexpr int SaturatedSum(std::int64_t first, std::int64_t second) { return Saturate(first + second); }

}  // namespace tumblo
