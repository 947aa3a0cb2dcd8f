// What the framework asks of the layers above it. online/online_game.h answers for the services, and leaves the rest
// to each game.
#pragma once

#include <string_view>

#include "engine/core/callback.h"

namespace tumblo {

class Game {
 public:
  // The game that this run plays. Throws std::logic_error when there is none.
  static Game& Current();

  // There is one at a time, and it is current for as long as it exists.
  Game();
  virtual ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The first scene: Shared/services.xml and Platform/sdks.xml, with the game's own loading bar and dialogs.
  virtual std::string_view LauncherScene() const = 0;

  // --- The launcher's steps, in order

  virtual void OnLaunch() = 0;
  virtual void OnNetworkFound() = 0;
  virtual void StartSdks() = 0;
  virtual void LogIn(bool reuse_stored_login) = 0;
  virtual void OnExit() = 0;

  // --- At any time

  virtual void OnPause(bool paused) = 0;
  virtual void LoadAds() = 0;
  virtual void StartKeepAlive() = 0;
  virtual void ReportPushClick() = 0;
  virtual void ReportRefreshClick() = 0;
  virtual void ReportLoadingShown() = 0;

  // --- What only a game can show

  // A question with yes and cancel. Asked again while it is open, it stays one question.
  virtual void Ask(std::string_view message, std::string_view title, Callback<bool> answer) = 0;
  // A notification about the slots game was tapped.
  virtual void OpenSlots() {}
};

}  // namespace tumblo
