// The fruits that a player collects, and the cash for a full set.
#pragma once

#include <string>

#include "server/core/api.h"

namespace tumblo::server {

UserFruitData::Counts FruitsOf(Call& call);
// Refuses a unit that names no fruit.
void GiveFruit(Call& call, const GameGoldState& fruit);

// A kind of fruit to offer. It leans towards those that are not held, or the last few would take for ever.
int PickFruit(const Call& call, const UserFruitData::Counts& held, Dice& dice);
// "fruit0" to "fruit24"
std::string FruitUnit(int kind);

}  // namespace tumblo::server
