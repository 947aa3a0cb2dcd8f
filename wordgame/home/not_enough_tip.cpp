/*
 * Shows the notice and times it: ShowTip restarts the animation and the countdown, and OnUpdate
 * hides the screen once the countdown falls below zero.
 */
#include "wordgame/home/not_enough_tip.h"

#include "engine/core/clock.h"
#include "engine/motion/animation.h"
#include "wordgame/common/notch.h"

namespace tumblo {
namespace {

constexpr Vec2 allPosMiddle{0, -250};
constexpr Vec2 allPosRight{155, -250};
constexpr float TIME = 3;

}  // namespace

void NotEnoughTip::OnCreate() {
  layer = Layer::ChessPopLayer;
  allshow = Child("Top/allshow");
  MoveBelowNotch(Child("Top"));
}

void NotEnoughTip::ShowTip(bool isMiddle) {
  allshow->Get<Animation>()->Restart();
  // A call while the notice is still up starts the three seconds afresh instead of adding to them.
  nowLeft = TIME;
  SHOWING = true;
  allshow->Child("middle")->SetActive(isMiddle);
  allshow->Child("right")->SetActive(!isMiddle);
  allshow->SetPosition(isMiddle ? allPosMiddle : allPosRight);
}

void NotEnoughTip::OnUpdate() {
  if (!SHOWING) return;
  nowLeft -= Time::Delta();
  if (nowLeft >= 0) return;
  SHOWING = false;
  HideScreen<NotEnoughTip>();
}

}  // namespace tumblo
