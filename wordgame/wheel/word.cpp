/*
 * Runs one pooled letter tile: it passes pointer events on to its owner, shows whether it is
 * selected, and plays the move to another slot. thisPosion holds the slot where the tile belongs,
 * and it changes when RoSortPosion settles the tile, not while the move is running.
 */
#include "wordgame/wheel/word.h"

#include "engine/motion/tween.h"
#include "engine/ui/pointer_area.h"
#include "framework/resources/pool_manager.h"
#include "framework/timing/game_util.h"

namespace tumblo {
namespace {

constexpr float kSpinDegreesPerSecond = 1000;

}  // namespace

Ref<Word> Word::Take() {
  PoolManager::Instance().Define<Word>(ItemStyle::Word);
  return PoolManager::Instance().GetPrefab<Word>(ItemStyle::Word, "Word");
}

void Word::OnCreate(Ref<Node> instance) {
  selectObj = instance->Child("select");
  wordValue = instance->Child<Text>("value");
  // The template's own colour is kept here, because selecting paints the letter white and
  // deselecting has to restore it.
  ink_ = wordValue->GetColor();
  const Ref<PointerArea> eventTrigger = instance->Get<PointerArea>();
  // The handlers look up PointDown, PointEnter and PointUp when the event comes, so callbacks
  // assigned after creation still take effect.
  eventTrigger->pressed.Add({this, [this](Vec2) { PointDown(*this); }});
  eventTrigger->entered.Add({this, [this](Vec2) { PointEnter(*this); }});
  eventTrigger->released.Add({this, [this](Vec2) { PointUp(); }});
}

void Word::InitData(Ref<Node> parent, Vec2 posion, float scale, std::string_view value) {
  mPrefab->SetParent(parent);
  mPrefab->SetScale(scale);
  RoSortPosion(posion);
  wordValue->SetText(value);
  SetThistate(false);
}

void Word::Remove() {
  // A shuffle still running would go on moving the tile after its return to the pool.
  GameUtil::StopDelay(move_);
  PoolManager::Instance().RecoveryPrefab(ItemStyle::Word, this);
}

void Word::SetThistate(bool select) {
  selectObj->SetActive(select);
  wordValue->SetColor(select ? kWhite : ink_);
}

void Word::DoResetMove(Vec2 newPosion) { move_ = StartRoutine(this, SpinTo(newPosion)); }

Routine Word::SpinTo(Vec2 newPosion) {
  // The spin covers the whole move: 3 * 0.2 = 0.6 seconds at 1000 degrees a second, which is 600
  // degrees. That is no full number of turns, so RoSortPosion sets the rotation back to 0 at the
  // end.
  constexpr float kSeconds = 3 * kMoveStepSeconds;
  Tween::Rotate(mPrefab, kSpinDegreesPerSecond * kSeconds, kSeconds).SetEase(Ease::Linear);
  Tween::Move(mPrefab, {0, 0}, kMoveStepSeconds);
  co_await Seconds(2 * kMoveStepSeconds);
  Tween::Move(mPrefab, newPosion, kMoveStepSeconds);
  co_await Seconds(kMoveStepSeconds);
  RoSortPosion(newPosion);
}

void Word::RoSortPosion(Vec2 newPosion) {
  // Tweens still running would overwrite the position and rotation set below.
  Tween::KillAll(mPrefab);
  thisPosion = newPosion;
  mPrefab->SetPosition(newPosion);
  mPrefab->SetRotation(0);
}

}  // namespace tumblo
