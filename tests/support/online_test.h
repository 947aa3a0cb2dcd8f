// The whole app, with an eye on its requests.
#pragma once

#include "tests/support/app_test.h"
#include "tests/support/traffic.h"

namespace tumblo {

// Runs until the loading bar has handed over to the game.
[[nodiscard]] inline bool ReachesTheGame(AppRun& run, float seconds = 10) {
  return run.RunUntil([] { return !Scene::Search("processShow"); }, seconds);
}

class OnlineTest : public AppTest {
 protected:
  void EnterGame() { ASSERT_TRUE(ReachesTheGame(*this)); }

  Traffic traffic{app.Server()};
};

}  // namespace tumblo
