// What has happened so far in the level on the play screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/levels.h"

namespace tumblo {

// They run on until they are reported, so also across a level that was put aside for another.
struct LevelCounts {
  int USETIP = 0;
  int AdsCount = 0;
  int wordType_Right_count = 0;
  int wordType_Extra_count = 0;
  int wordType_error_count = 0;
};

struct LevelPlay {
  MapConfig mapConfig;
  // The bonus words, in the order in which they were found.
  std::vector<std::string> extraWords;
  LevelCounts counts;
  // Milliseconds on the device's clock.
  std::int64_t startTime = 0;
  std::int64_t passTime = 0;
};

}  // namespace tumblo
