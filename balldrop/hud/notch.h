// Keeps what stands at the top of the board clear of a screen's notch.
#pragma once

#include "engine/scene/node.h"
#include "framework/config/game_config.h"

namespace tumblo {

inline void DropBelowNotch(Node& object) {
  if (!GameConfig::IPHONE_ISBangsScreen) return;
  object.SetPosition({0, object.Position().y - static_cast<float>(GameConfig::IPHONE_AdaptationBangs_DownHeight)});
}

}  // namespace tumblo
