/*
 * Maps a share of time to a share of progress through a table of curves indexed by the
 * enumeration. The In curves are written out, and Out and InOut derive others by mirroring them;
 * Bounce is written as an Out curve already. Evaluate pins both ends, and ParseEase finds an entry
 * by its exact name.
 */
#include "engine/motion/ease.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace tumblo {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

using Curve = float (*)(float);

float Linear(float t) { return t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
// The coefficients differ by 1, so the curve ends at 1; on the way it dips below 0, to about
// -0.088 at 0.5.
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }
float Elastic(float t) { return -Expo(t) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); }

// Four parabolas, each a quarter as high as the one before.
float Bounce(float t) {
  const float x = t * 2.75f;
  if (x < 1) return x * x;
  if (x < 2) return Quad(x - 1.5f) + 0.75f;
  if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
  return Quad(x - 2.625f) + 0.984375f;
}

template <Curve In>
float Out(float t) {
  // With Quad, 0.25 gives 1 - 0.5625, or 0.4375.
  return 1 - In(1 - t);
}

template <Curve In>
float InOut(float t) {
  // With Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
  return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

// In the order of the enumeration.
constexpr struct {
  std::string_view name;
  Curve curve;
} kEases[] = {
    {"Linear", Linear},           {"InSine", Sine},         {"OutSine", Out<Sine>},
    {"InOutSine", InOut<Sine>},   {"InQuad", Quad},         {"OutQuad", Out<Quad>},
    {"InOutQuad", InOut<Quad>},   {"InCubic", Cubic},       {"OutCubic", Out<Cubic>},
    {"InOutCubic", InOut<Cubic>}, {"OutQuart", Out<Quart>}, {"InExpo", Expo},
    {"OutExpo", Out<Expo>},       {"InBack", Back},         {"OutBack", Out<Back>},
    {"OutElastic", Out<Elastic>}, {"OutBounce", Bounce},
};
// Catches a missing entry but not two that are swapped.
static_assert(std::size(kEases) == static_cast<std::size_t>(Ease::OutBounce) + 1);

}  // namespace

float Evaluate(Ease ease, float t) {
  // Expo starts at about 0.001 and not at 0, so the ends are set here; the tweens also compare
  // with 1 exactly.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return kEases[static_cast<std::size_t>(ease)].curve(t);
}

std::optional<Ease> ParseEase(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kEases); ++i) {
    if (kEases[i].name == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

}  // namespace tumblo
