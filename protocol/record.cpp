/*
 * Converts a float for WriteJson by way of its decimal text.
 */
#include "protocol/record.h"

#include <charconv>

namespace tumblo::record_detail {

double Widen(float value) {
  char digits[32];
  // Given no precision, to_chars writes the fewest digits that still identify the float: 0.1f
  // gives "0.1", where a plain cast gives about 0.10000000149.
  const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
  double wide = value;
  std::from_chars(digits, written.ptr, wide);
  return wide;
}

}  // namespace tumblo::record_detail
