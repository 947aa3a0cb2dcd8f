// One of the month's milestones: a box that tells what it holds, and opens once its days are done.
#pragma once

#include "engine/motion/animation.h"
#include "engine/scene/node.h"
#include "protocol/tasks.h"
#include "wordgame/player/game_currency.h"

namespace tumblo {

class DaysChallengeReward : public Tracked {
 public:
  // Hears where the coins start, and what was claimed.
  using Listener = Callback<Ref<Node>, GameCurrencyType, int>;

  void InitPrefab(Ref<Node> root, Listener claimed);
  void InitData(int allDays);
  void SetServerData(const TaskData& data);
  void RefreshData(int finishDay);

 private:
  bool IsDue() const;
  void SetRewardData(const GameGoldState& income);
  void CheckReceived(bool received, bool showAni);
  void SeeReward();
  void Claim();

  Ref<Node> _this;
  Ref<Animation> hatAnimation;
  Ref<Node> reward;
  Nullable<TaskData> daysChallengeData;
  Listener ClickGetReward;
};

}  // namespace tumblo
