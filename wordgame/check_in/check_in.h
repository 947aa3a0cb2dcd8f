// The daily check-in: the player opens one of three gifts, which all hold the day's reward.
#pragma once

#include "engine/motion/routine.h"
#include "framework/screens/ui_service.h"
#include "online/http/request.h"
#include "protocol/check_in.h"
#include "wordgame/player/game_currency.h"

namespace tumblo {

// What the next check-in pays; null when the rules do not say.
const OneDayData* NextCheckInReward(const CheckInData& data);

class CheckIn : public UIService::UI {
 public:
  // The player's check-in state, as the start of the game brings it.
  static void TakeState(const Nullable<CheckInData>& data) { state_ = data; }
  // Over the home screen, once on each server day that has no check-in yet.
  static void ShowIfDue();
  // Takes the answers to check-ins, also those kept by an earlier run, and claims their rewards. Called at launch.
  static void ListenToAnswers();

 private:
  // What the server last said of the player's check-ins.
  static inline Nullable<CheckInData> state_;
  // The server day on which the pop-up was last collected, whatever the server then answered.
  static inline std::string collected_on_;

  static void OnCheckedIn(const Outcome<DoCheckInBackData>& outcome);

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
