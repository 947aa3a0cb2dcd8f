// Raises the buckets and the gate above the home bar of a phone that has one.
#pragma once

#include "engine/scene/scene.h"

namespace tumblo {

struct TumbloAdaptiveCtrl {
  static constexpr int IOS_BottlesAfterUpY = 153;
  static constexpr int IOS_SlotsHatUpY = 265;
  static constexpr int IOS_BottlesFrontUpY = 65;

  void AdaptiveScreenInIOS() const {
    const int bottom = -static_cast<int>(Scene::Canvas().Size().y / 2);
    BottlesAfter->SetPosition({0, static_cast<float>(bottom + IOS_BottlesAfterUpY)});
    SlotsHat->SetPosition({0, static_cast<float>(bottom + IOS_SlotsHatUpY)});
    BottlesFront->SetPosition({0, static_cast<float>(bottom + IOS_BottlesFrontUpY)});
  }

  Ref<Node> BottlesAfter;
  Ref<Node> SlotsHat;
  Ref<Node> BottlesFront;
};

}  // namespace tumblo
