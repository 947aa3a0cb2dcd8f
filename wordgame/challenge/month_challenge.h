// The month's bar of completed days, with its three milestones.
#pragma once

#include <array>
#include <vector>

#include "wordgame/challenge/days_challenge_reward.h"

namespace tumblo {

class MonthChallenge {
 public:
  // How full the bar is. It leaps over the box of each milestone.
  static float FillFor(int finishDays, int monthAllDays);

  void InitPrefab(Ref<Node> root, const DaysChallengeReward::Listener& ClickGetReward);
  void InitUIData(int allDays);
  void InitServerData(int allDays, int finishedDays, const std::vector<TaskData>& taskDatas);
  void RefreshData(int finishDayChange = 0);
  void SetVisible(bool visible) { _this->SetActive(visible); }

 private:
  Ref<Node> _this;
  int monthAllDays = 0;
  int monthFinishChallengedCount = 0;
  // For ten days, for twenty, and for the whole month.
  std::array<DaysChallengeReward, 3> milestones_;
};

}  // namespace tumblo
