/*
 * Mixes all the seeds into one generator, where their order matters too, and draws indexes by
 * weight.
 */
#include "server/core/dice.h"

#include <numeric>

namespace tumblo::server {

Dice::Dice(std::initializer_list<std::uint64_t> seeds) {
  for (const std::uint64_t seed : seeds) engine_.seed(engine_() ^ seed);
}

int Dice::Weighted(std::span<const int> weights) {
  // With weights 2 and 3, a roll of 4 becomes 2, then -1, giving index 1.
  int roll = Below(std::reduce(weights.begin(), weights.end()));
  for (int index = 0; index < std::ssize(weights); ++index) {
    roll -= weights[index];
    if (roll < 0) return index;
  }
  return 0;
}

}  // namespace tumblo::server
