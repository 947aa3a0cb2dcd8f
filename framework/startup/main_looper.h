// The main loop. Components do the frames' work, so all that it has to do is end.
#pragma once

#include "framework/core/looper.h"
#include "framework/startup/game.h"

namespace tumblo {

class MainLooper : public Looper {
 public:
  bool Update() override { return true; }
  bool Exit() override {
    Game::Current().OnExit();
    return true;
  }
};

}  // namespace tumblo
