/*
 * Compares dotted versions number by number from the left, stopping at the first difference.
 */
#include "framework/core/version.h"

#include <algorithm>

#include "framework/text/split.h"

namespace tumblo {

int CompareVersions(std::string_view left, std::string_view right) {
  const std::vector<std::string_view> left_parts = Split(left, '.');
  const std::vector<std::string_view> right_parts = Split(right, '.');
  for (std::size_t i = 0; i < std::min(left_parts.size(), right_parts.size()); ++i) {
    // Numbers, not texts, are compared: "1.2.10" against "1.2.9" gives 1, as 10 > 9. "1.2" against
    // "1.2.5" gives 0.
    const int ours = LeadingNumber(left_parts[i]);
    const int theirs = LeadingNumber(right_parts[i]);
    if (ours != theirs) return ours > theirs ? 1 : -1;
  }
  return 0;
}

}  // namespace tumblo
