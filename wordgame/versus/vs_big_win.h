// The win box: it drops in, opens, shows its prize and sends the coins to the hall's top bar. Each claim has its own.
#pragma once

#include "engine/motion/routine.h"
#include "framework/screens/ui_service.h"
#include "protocol/tasks.h"
#include "wordgame/player/game_currency.h"

namespace tumblo {

class VSBigWin : public UIService::UI {
 public:
  void DoOut(const TaskData& bigReward);

 private:
  void OnCreate() override;
  void ShowReward();
  void AddReward();
  void ClickOK();
  Routine Leave();

  GameCurrencyType Currency() const { return isGoldReward ? GameCurrencyType::Gold : GameCurrencyType::Cash; }

  bool isGoldReward = false;
  int rewardNumber = 0;
  int old_amount_ = 0;  // from before the claim
};

}  // namespace tumblo
