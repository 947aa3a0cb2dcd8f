// Chance that comes out the same on every machine, which the standard distributions do not promise.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <span>
#include <utility>
#include <vector>

namespace tumblo::server {

class Dice {
 public:
  explicit Dice(std::initializer_list<std::uint64_t> seeds);

  // From 0 up to, but not including, the bound; 0 when that leaves no choice.
  int Below(int bound) { return bound > 0 ? static_cast<int>(engine_() % bound) : 0; }
  bool Percent(int chance) { return Below(100) < chance; }
  // An index, as likely as its weight.
  int Weighted(std::span<const int> weights);

  template <class T>
  const T& OneOf(const std::vector<T>& items) {
    return items.at(Below(std::ssize(items)));
  }

  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (int left = std::ssize(items); left > 1; --left) std::swap(items[left - 1], items[Below(left)]);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace tumblo::server
