// Versions such as "1.2.10".
#pragma once

#include <string_view>

namespace tumblo {

// 1, 0 or -1, by the first part in which they differ, of those that both have. A part counts as the number that it
// begins with, or as 0.
int CompareVersions(std::string_view left, std::string_view right);

}  // namespace tumblo
