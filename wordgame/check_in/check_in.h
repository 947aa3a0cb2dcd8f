// The daily check-in: the player opens one of three gifts, which all hold the day's reward.
#pragma once

#include "engine/motion/routine.h"
#include "framework/screens/ui_service.h"
#include "protocol/check_in.h"
#include "wordgame/player/game_currency.h"

namespace tumblo {

// What the next check-in pays; null when the rules do not say.
const OneDayData* NextCheckInReward(const CheckInData& data);

class CheckIn : public UIService::UI {
 public:
  // Over the home screen, unless the player has checked in today.
  static void ShowIfDue(const CheckInData& data);

 private:
  void OnCreate() override;
  void DoSharkAnimation(Ref<Node> gift, Ref<Node> hat);
  void ShowReward();
  void DoCollectAnimation();
  void DoCheckIn();
  Routine Collect(int held_before);

  GameCurrencyType currency_ = GameCurrencyType::Gold;
  int rewardNumber = 0;
  bool hasCheck = false;
};

}  // namespace tumblo
