// Sets the device up for the game, and notes what will be needed of it.
#pragma once

#include "engine/core/geometry.h"

namespace tumblo {

struct GameSetting {
  static void SettingGame();
  // Stores the device's id, model and platform, on the first launch only.
  static void SetPhoneInfo();
  // The height in canvas units of a screen of that many pixels.
  static int GetGameScreenHeight(PixelSize screen);
};

}  // namespace tumblo
