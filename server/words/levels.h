// The word game's levels, for the features that deal puzzles of their own.
#pragma once

#include "protocol/levels.h"
#include "server/core/api.h"

namespace tumblo::server {

// One of the puzzles that belong to no pack, with the usual prices and rewards; any index gives one. Its reward has
// that type, and the level's number as its name.
MapConfig ExtraLevel(Call& call, int index, int level, const std::string& type);

// Refuses a claim of more than winning that level can pay.
void RequireWithinLevelReward(const RewardAction& claim, const MapConfig& level);

int LevelsPassed(Call& call);

}  // namespace tumblo::server
