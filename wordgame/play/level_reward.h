// What a won level pays.
#pragma once

#include "engine/core/callback.h"
#include "wordgame/play/level_play.h"

namespace tumblo {

struct Winnings {
  int addGold = 0;
  int addCash = 0;  // cents

  // Any unit but tokens and cash adds nothing.
  void SetRewardData(std::string_view rewardUnit, int rewardNumber);
  bool operator==(const Winnings&) const = default;
};

// The level's income, and something for each bonus word and for doing with few hints.
Winnings GetMapReward(const LevelPlay& play);
// More for a high level, for bonus words and for speed. `luck` is 0, 1 or 2.
int IntelligencePoints(const LevelPlay& play, float baseIntelligence, int luck);

// Lets the full grid be admired for a second, plays the fanfare and, if the win pays, offers more for a video.
// `end` hears what is to be paid.
void CheckRewardAndDouble(const LevelPlay& play, bool pays, Callback<Winnings> end);

}  // namespace tumblo
