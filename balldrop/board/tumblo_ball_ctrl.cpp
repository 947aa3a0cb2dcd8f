/*
 * Drops balls from the pool, either for a tap, which costs one ball, or for free from a counter or
 * a prize. All of them pass through InitDropBall, which picks the kind of ball and announces the
 * drop through DoDropBall.
 */
#include "balldrop/board/tumblo_ball_ctrl.h"

#include <algorithm>

#include "balldrop/board/ball.h"
#include "balldrop/pools/tumblo_pool.h"
#include "balldrop/wallet/tumblo_assets_ctrl.h"
#include "engine/core/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"

namespace tumblo {
namespace {

constexpr float DROP_MIX_X = -500;
constexpr float DROP_MAX_X = 500;
constexpr float AUTO_DROP_ONE_Time = 1.5f;

float DirectionRestriction(float x) { return std::clamp(x, DROP_MIX_X, DROP_MAX_X); }

}  // namespace

TEMPLATE_COMPONENT(TumbloBallCtrl);

void TumbloBallCtrl::OnAwake() {
  DROP_Parent = Object().Child("DropParent");
  Object().Get<Button>()->clicked.Add({this, &TumbloBallCtrl::ClickDrop});
}

void TumbloBallCtrl::ClickDrop() {
  TumbloAssetsCtrl& wallet = TumbloAssetsCtrl::Instance();
  // Tested before the charge, so an empty wallet neither pays nor drops anything.
  if (wallet.GetAssets(TumbloConfig::COMMON_REWARD_Ball) <= 0) return DropNotEnoughBall();
  wallet.AssetsChanges(TumbloConfig::COMMON_REWARD_Ball, 1, false);
  InitDropBall(DirectionRestriction(Input::PointerPosition().x), 0, false);
}

void TumbloBallCtrl::InitDropBall(float x, float y, bool autoDrop) {
  // Only tapped balls use up pin balls; automatic ones are normal and leave that count alone.
  const bool pin = !autoDrop && TumbloConfig::PINBALL_COUNTS > 0;
  if (pin) --TumbloConfig::PINBALL_COUNTS;
  const Ref<Node> ball = TumbloPool::Instance().GetObjectFromPool(
      pin ? TumbloObjType::Ball_PinBall : TumbloObjType::Ball_Normal,
      pin ? TumbloConfig::BALL_PinBall : TumbloConfig::BALL_Normal, DROP_Parent, {x, y});
  ball->Get<Ball>()->InitBall();
  DoDropBall();
}

void TumbloBallCtrl::AutoDropBalls() {
  if (TumbloConfig::AUTO_DROPCOUNTS <= 0) return;
  // The timer runs only while drops are due. It starts at 0, so the first ball falls on the first
  // update, and later ones at least 1.5 seconds apart.
  AUTO_DROP_ONE_Now -= Time::Delta();
  if (AUTO_DROP_ONE_Now > 0) return;
  AUTO_DROP_ONE_Now = AUTO_DROP_ONE_Time;
  --TumbloConfig::AUTO_DROPCOUNTS;
  InitDropBall(DROP_MAX_X, 0, true);
}

void TumbloBallCtrl::SlotsDropTwentyAtOnce() {
  // From -300 to 270 in steps of 30, which makes twenty balls.
  for (int x = -300; x < 300; x += 30) InitDropBall(static_cast<float>(x), 0, true);
}

void TumbloBallCtrl::ReplaceSkin() {
  for (const Ref<Ball>& ball : DROP_Parent->GetAll<Ball>()) ball->ReplaceSkin();
}

}  // namespace tumblo
