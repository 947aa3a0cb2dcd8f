/*
 * Runs the shared life of a pooled effect: Play attaches and restarts it, the animation's end
 * calls AutoRemove, and that calls finished, at once or after the linger. Each Init calls Play
 * first and adds its own tweens afterwards, because Play kills those already on the node.
 */
#include "balldrop/effects/board_effects.h"

#include "balldrop/config/tumblo_config.h"
#include "balldrop/themes/tumblo_theme_ctrl.h"
#include "engine/graphics/image.h"
#include "engine/motion/routine.h"

namespace tumblo {
namespace {

constexpr Vec2 COLLISION_RING_POS = {0, 20};
constexpr Color kPlainYellow = {1, 0.92f, 0.016f, 1};

}  // namespace

void BoardEffect::OnCreate(Ref<Node> instance) {
  scaleAnimation = instance->Get<Animation>();
  scaleAnimation->completed.Add({this, &BoardEffect::AutoRemove});
}

void BoardEffect::Play(Ref<Node> parent, float scale, Vec2 position) {
  // The node is reused, so a tween left from its last use would fight the new position and scale.
  Tween::KillAll(mPrefab);
  mPrefab->SetParent(parent);
  mPrefab->SetPosition(position);
  mPrefab->SetScale(scale);
  scaleAnimation->Restart();
}

void BoardEffect::AutoRemove() {
  if (linger_ > 0) {
    After(linger_, finished);
  } else {
    finished();
  }
}

void EffectGetGold::OnCreate(Ref<Node> instance) {
  BoardEffect::OnCreate(instance);
  value = instance->Child<Text>("value");
}

void EffectGetGold::Init(Ref<Node> parent, std::string_view number, int YUPLength) {
  value->SetText(number);
  Play(parent, TumbloThemeCtrl::Instance().DEFULT_THEME ? 1 : 0.3f);
  Tween::MoveY(mPrefab, static_cast<float>(YUPLength), 1);
}

void PegRing::PlayBehind(Ref<Node> anchor, Vec2 position) {
  Play(anchor, 0.3f, position);
  // Play has just attached the ring to the anchor; this puts it behind the anchor's other
  // children.
  mPrefab->MoveToBack();
}

void PegRing::Tint(Color yellow, Color white) const {
  mPrefab->Child<Image>("ring")->SetColor(TumbloConfig::THEME_Index == 1 ? yellow : white);
}

void EffectCollisionRing::Init(Ref<Node> parent) {
  PlayBehind(parent, COLLISION_RING_POS);
  // Grows the ring from the 0.3 that Play has set to full size in one second.
  Tween::Scale(mPrefab, 1, 1).SetEase(Ease::OutExpo);
}

void EffectCollisionRing::ReplaceSkin() const {
  Tint(TumbloConfig::CollisionRingYellowColor, TumbloConfig::CollisionRingWhiteColor);
}

void EffectCreateRing::ReplaceSkin() const { Tint(kPlainYellow, kWhite); }

}  // namespace tumblo
