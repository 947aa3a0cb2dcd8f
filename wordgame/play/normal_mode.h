// A level of the packs: its first pass is reported and paid, and every win leads to the level-complete screen.
#pragma once

#include "wordgame/play/level_reward.h"
#include "wordgame/play/play_mode.h"

namespace tumblo {

class MainGame;

class NormalMode : public PlayMode {
 public:
  explicit NormalMode(MainGame& screen) : screen_(screen) {}

  // Takes the answers to level reports, also those kept by an earlier run. Called at launch.
  static void ListenToReports();
  // The passed level that the server names, or a later one whose report is still on its way.
  static int PassedLevel(int server_level);

  GAMEType Type() const override { return GAMEType::Normal; }
  void OnStart() override;
  void OnWin() override;
  void OnExit() override;

 private:
  int Level() const;
  bool PassHasReward() const { return WordZone::PassLevel < Level(); }
  void GameLevelLoad();
  void ShowWinWinShow(Winnings won);
  void LevelWinReport();
  void levelRewardReoprt(Winnings won);

  MainGame& screen_;
  // What was held before the last first pass was paid. A replay pays nothing, and its screen shows what is held.
  int oldGold = 0;
  int oldCash = 0;
};

}  // namespace tumblo
