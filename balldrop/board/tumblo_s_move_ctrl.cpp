/*
 * Slides the slot gate between two bounds and reports the ball that enters it. Each update moves
 * the gate and then runs down the slow-down time, which picks the speed. A ball's entry sets
 * Sloting, plays the effect and fires BallInSlots; later balls are ignored until ResetSlotsBox.
 */
#include "balldrop/board/tumblo_s_move_ctrl.h"

#include "balldrop/config/tumblo_config.h"
#include "balldrop/effects/effect_controller.h"
#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "framework/sound/sound_manager.h"
#include "online/analytics/social_sdk.h"

namespace tumblo {
namespace {

constexpr float LEFT_POSX = -490;
constexpr float RIGHT_POSX = 490;
constexpr float SPEED_NORMAL = 4;  // metres a second
constexpr float SPEED_SLOWDOWN = 2;

}  // namespace

TEMPLATE_COMPONENT(TumbloSMoveCtrl);

void TumbloSMoveCtrl::OnAwake() {
  hatAfterTrans = Scene::Child("hatAfter");
  effectParticle = Object().Child("particle");
}

void TumbloSMoveCtrl::SlotEnable(bool enable) {
  Object().SetActive(enable);
  hatAfterTrans->SetActive(enable);
}

void TumbloSMoveCtrl::MoveSlowDown(int durationTime) {
  // With 10 seconds left and PropsCountdownSeconds at 60, a REWARD_DURATION_TIME slow-down makes
  // 70.
  slowTimeNow += static_cast<float>(TumbloConfig::PropSeconds(durationTime));
}

void TumbloSMoveCtrl::OnUpdate() {
  Move();
  // Stopping at zero lets a later slow-down run its full length.
  slowTimeNow = std::max(slowTimeNow - Time::Delta(), 0.0f);
}

void TumbloSMoveCtrl::Move() {
  const float x = Object().Position().x;
  // Between the bounds the direction holds; the gate may pass a bound by one step before it turns
  // back.
  if (x >= RIGHT_POSX) TO_RIGHT = false;
  if (x <= LEFT_POSX) TO_RIGHT = true;
  const float step = (slowTimeNow > 0 ? SPEED_SLOWDOWN : SPEED_NORMAL) * Physics::kUnitsPerMetre * Time::Delta();
  Object().SetX(TO_RIGHT ? x + step : x - step);
  hatAfterTrans->SetPosition(Object().Position());
}

void TumbloSMoveCtrl::OnTriggerEnter(Node& other) {
  // The tag is tested first, so that other objects leave Sloting alone.
  if (other.Tag() != TumbloConfig::TAG_Ball || std::exchange(Sloting, true)) return;
  ShowEffect();
  BallInSlots(true, SpinType::Gate);
  if (TumbloConfig::IS_NEW_USER && !std::exchange(told_of_new_player_, true)) {
    SocialSDK::GetInstance().LogAppEvent(1, true);
  }
}

void TumbloSMoveCtrl::ShowEffect() {
  SoundManager::inst().PlaySound("com", "inslot");
  effectParticle->SetActive(true);
  Invoke("particles", 2, {this, [this] { effectParticle->SetActive(false); }});
  EffectController::Instance().GetBottleRewardEffect(Object(), TumbloConfig::SLOTS_REWARD_SlotChance);
}

}  // namespace tumblo
