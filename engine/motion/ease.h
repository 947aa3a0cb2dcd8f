// Easing curves: how far along a tween is when a share of its time has passed.
#pragma once

#include <optional>
#include <string_view>

namespace tumblo {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutQuart,
  InExpo,
  OutExpo,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
};

float Evaluate(Ease ease, float t);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace tumblo
