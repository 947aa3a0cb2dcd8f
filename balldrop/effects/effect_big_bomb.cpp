/*
 * Plays the bomb in two tracks that ShowBigBomb starts together. The icon's animation ends in
 * BombIconFalse, which shakes the camera and hides the icon, while the Explode routine times the
 * blast, its sound and the end of the whole effect.
 */
#include "balldrop/effects/effect_big_bomb.h"

#include "engine/scene/scene.h"
#include "framework/sound/sound_manager.h"
#include "platform/device.h"

namespace tumblo {
namespace {

constexpr Vec2 CameraSharkPos = {100, 200};
constexpr float ICON_Start = 0.1f;

}  // namespace

TEMPLATE_COMPONENT(EffectBigBomb);

void EffectBigBomb::OnAwake() {
  Instance = this;
  CameraTrans = Scene::Child("Camera");
  bombObj = Object().Child("bombObj");
  bombEffectObj = Object().Child("bombEffectObj");
  bombSharkAni = bombObj->Get<Animation>();
  bombSharkAni->completed.Add({this, &EffectBigBomb::BombIconFalse});
}

void EffectBigBomb::ShowBigBomb() {
  // Set before the tween, which grows the icon from here to 1.
  bombObj->SetScale(ICON_Start);
  Tween::Scale(bombObj, 1, 1);
  bombSharkAni->Restart();
  bombObj->SetActive(true);
  bombEffectObj->SetActive(false);
  Object().SetActive(true);
  StartRoutine(this, Explode());
}

Routine EffectBigBomb::Explode() {
  co_await Seconds(0.9f);
  bombEffectObj->SetActive(true);
  SoundManager::inst().PlaySound("com", "bomb");
  // Counted from the blast, so the effect is switched off about 3.9 seconds after it began.
  co_await Seconds(3);
  Object().SetActive(false);
}

void EffectBigBomb::BombIconFalse() {
  Tween::Shake(CameraTrans, CameraSharkPos, 1);
  Device::Instance().Vibrate();
  bombObj->SetActive(false);
}

}  // namespace tumblo
