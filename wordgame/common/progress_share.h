// How full a progress bar is.
#pragma once

#include <algorithm>

namespace tumblo {

// From 0 to 1. Where there is nothing to do, all of it is done.
inline float ProgressShare(int done, int total) {
  return total > 0 ? std::clamp(static_cast<float>(done) / static_cast<float>(total), 0.f, 1.f) : 1.f;
}

}  // namespace tumblo
