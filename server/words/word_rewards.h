// What the word game's features share in judging claims. See Api::OnClaim.
#pragma once

#include <string_view>

#include "server/core/api.h"

namespace tumblo::server {

// Refuses the claim of a reward that is not on offer, or not earned yet.
void RequireDue(bool due);
// Refuses a claim that asks for anything but that income.
void RequireIncome(const RewardAction& claim, const GameGoldState& income);

// A reward is known by its type and a key of the feature's choosing. Marking one a second time is refused.
void MarkClaimed(Call& call, std::string_view type, std::string_view key);
bool IsClaimed(Call& call, std::string_view type, std::string_view key);

// How much of the amount is in that unit: all of it, or nothing.
inline std::int64_t In(std::string_view unit, const GameGoldState& amount) {
  return amount.unit.Str() == unit ? amount.number : 0;
}

}  // namespace tumblo::server
