// The word game, as start-up and the online services see it. It sells nothing, and leaves the ball-drop game's daily
// and undelivered rewards on the server.
#pragma once

#include "framework/startup/loading_bar.h"
#include "online/online_game.h"

namespace tumblo {

class WordGame : public OnlineGame {
 public:
  static WordGame& Current() { return dynamic_cast<WordGame&>(Game::Current()); }

  std::string_view LauncherScene() const override { return "WordLauncher"; }
  void OnLaunch() override;
  void OnNetworkFound() override;

  void BeginLoading() override;
  void SetLoadingTarget(float target) override;
  void ApplyStartData(const BaseData& data) override;
  void ShowUpdatePrompt(std::string_view message, std::string_view link, bool can_close) override;
  // Once the game's scene has taken the launcher's place.
  void Enter();

  void Ask(std::string_view message, std::string_view title, Callback<bool> answer) override;
  void ShowToast(std::string_view text) override;
  void ShowTip(std::string_view message, std::string_view title) override;
  void ShowServerMessage(const GameMessage& message) override;

 private:
  Ref<LoadingBar> loading_bar_;
  BaseData start_data_;
  // Shows an update prompt that cannot be closed again, after a question has taken its place.
  Action show_forced_update_;
};

}  // namespace tumblo
