/*
 * Turns a 64-bit counter into well-mixed numbers and scales them to a range, so that equal seeds
 * and equal calls give equal results.
 */
#include "engine/core/random.h"

namespace tumblo {

// SplitMix64: the standard library's distributions differ from one implementation to the next.
std::uint64_t RandomStream::Next() {
  std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
  return mixed ^ mixed >> 31;
}

int RandomStream::Range(int low, int high) {
  if (high <= low) return low;
  // Widened first, since high - low can overflow an int. For 3 and 7 the span is 4, and remainders
  // 0 to 3 give 3 to 6.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Range(float low, float high) {
  return low + (high - low) * (static_cast<float>(Next() >> 40) / (1 << 24));
}

void Random::Seed(std::uint64_t seed) {
  play_ = RandomStream(seed);
  cosmetic_ = RandomStream(~seed);
}

}  // namespace tumblo
