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

// Where a run is killed: as the request reaches the server, or once the server has handled it and before the reply
// is read.
struct KillPoint {
  const char* name;
  const char* path;
  bool served;
};

// Ends the run's process at that point, with the test's verdict so far.
inline void KillAt(AppRun& run, const KillPoint& kill) {
  run.app.Server().SetHook([kill](const server::Request& request, const server::Serve& serve) {
    if (request.path != kill.path) return serve();
    if (kill.served) serve();
    EndProcess();
  });
}

// Runs until the run is killed, or fails.
inline void AwaitKill(AppRun& run) {
  (void)run.RunUntil([] { return false; }, 10);
  FAIL() << "the app was never killed";
}

class OnlineTest : public AppTest {
 protected:
  void EnterGame() { ASSERT_TRUE(ReachesTheGame(*this)); }

  Traffic traffic{app.Server()};
};

}  // namespace tumblo
