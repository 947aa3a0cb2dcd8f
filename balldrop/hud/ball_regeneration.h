// Free balls: while the player holds fewer than the game's base count, one more arrives at a time.
#pragma once

#include <string>

#include "engine/graphics/text.h"

namespace tumblo {

class BallRegeneration : public Tracked {
 public:
  // "02:05".
  static std::string Format(int seconds);

  // Follows the wallet from now on.
  void Start(Ref<Text> countdown, Ref<Text> caption);
  void Step(float seconds);
  // Stores the balls on the way out, and credits the time away on the way back.
  void ApplicationFocus(bool focus);
  // Leaves the seconds for the next scene's countdown.
  void SaveForThemeChange() const;

 private:
  void RefreshBallsNumber(int balls);
  void CreditTimeAway();
  void ShowSeconds(int seconds);

  Ref<Text> timeDownText;
  Ref<Text> timeDownTextText;
  int USER_BALLS_Now = 0;
  bool TIME_ADD_BALL_Enable = false;
  float ADD_ONE_BALL_TIME_Left = 0;
  int ADD_ONE_BALL_TIME_LeftShow = 0;
};

}  // namespace tumblo
