// The whole app, with an eye on its requests.
#pragma once

#include "online/http/request.h"
#include "protocol/account.h"
#include "tests/support/app_test.h"
#include "tests/support/traffic.h"

namespace tumblo {

// Runs until the loading bar has handed over to the game.
[[nodiscard]] inline bool ReachesTheGame(AppRun& run, float seconds = 10) {
  return run.RunUntil([] { return !Scene::Search("processShow"); }, seconds);
}

// The player as the server has stored them, asked for by a request that changes nothing of the wallet.
inline std::optional<PlayerInfo> StoredPlayer(AppRun& run) {
  std::optional<PlayerInfo> stored;
  Request<PlayerInfo>("/push/tokenBind", BindPushTokenBody{.token = "push"})
      .Send({kNoOwner, [&](const Outcome<PlayerInfo>& outcome) {
               if (outcome.Ok()) stored = outcome.data;
             }});
  EXPECT_TRUE(run.RunUntil([&] { return stored.has_value(); }));
  return stored;
}

class OnlineTest : public AppTest {
 protected:
  void EnterGame() { ASSERT_TRUE(ReachesTheGame(*this)); }

  Traffic traffic{app.Server()};
};

}  // namespace tumblo
