// Seeded random numbers, the same on every machine.
#pragma once

#include <cstdint>

namespace tumblo {

class RandomStream {
 public:
  RandomStream() : RandomStream(0) {}
  explicit RandomStream(std::uint64_t seed) : state_(seed) {}

  // From `low` up to but without `high`; `low` when there is nothing between them.
  int Range(int low, int high);
  float Range(float low, float high);

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

class Random {
 public:
  // The numbers that play depends on.
  static int Range(int low, int high) { return play_.Range(low, high); }
  static float Range(float low, float high) { return play_.Range(low, high); }

  // Sparks and shakes draw from here, so that changing a look never changes a seeded run.
  static RandomStream& Cosmetic() { return cosmetic_; }

  static void Seed(std::uint64_t seed);

 private:
  static inline RandomStream play_;
  static inline RandomStream cosmetic_;
};

}  // namespace tumblo
