/*
 * Flies pooled coins or banknotes from one node to another and hands each back on arrival. Stream
 * sends ten through InitFly, while InitThemeFly scatters and scales one before its flight. Both
 * use Place and then FlyTo, whose finished tween calls Remove.
 */
#include "wordgame/rewards/fly_gold.h"

#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "framework/resources/pool_manager.h"
#include "framework/timing/game_util.h"

namespace tumblo {

Ref<FlyGold> FlyGold::Take() {
  PoolManager::Instance().Define<FlyGold>(ItemStyle::FlyAnimation);
  return PoolManager::Instance().GetPrefab<FlyGold>(ItemStyle::FlyAnimation, "FlyGold");
}

void FlyGold::Stream(FlyType flyType, Ref<Node> startPos, Ref<Node> endPos, Action all_sent) {
  const auto send = [=](int) {
    // The nodes are checked for each coin, since a screen can go away during the second or so that
    // the stream lasts.
    if (startPos && endPos) Take()->InitFly(flyType, startPos, endPos, kFlySeconds);
  };
  GameUtil::DelayLoop(FlyCount, FlySpaceTime, {kNoOwner, send}, std::move(all_sent));
}

void FlyGold::OnCreate(Ref<Node> instance) {
  Gold = instance->Child("Gold");
  Diamind = instance->Child("Diamind");
}

void FlyGold::InitFly(FlyType flyType, Ref<Node> startPos, Ref<Node> endPos, float flyTime) {
  Place(flyType, startPos, {0, 0});
  FlyTo(endPos, flyTime);
}

void FlyGold::InitThemeFly(FlyType flyType, Ref<Node> startPos, Ref<Node> endPos, float flyTime) {
  RandomStream& dice = Random::Cosmetic();
  Place(flyType, startPos, {static_cast<float>(dice.Range(-120, 200)), static_cast<float>(dice.Range(-200, 200))});
  Tween::Scale(mPrefab, dice.Range(0.5f, 2.f), 0.3f).OnComplete({this, [=, this] { FlyTo(endPos, flyTime); }});
}

void FlyGold::Place(FlyType flyType, Ref<Node> parent, Vec2 position) {
  Gold->SetActive(flyType == FlyType::Gold);
  Diamind->SetActive(flyType == FlyType::Diamind);
  mPrefab->SetParent(parent);
  mPrefab->SetPosition(position);
  // An item from the pool may still have the scale that InitThemeFly gave it, between 0.5 and 2.
  mPrefab->SetScale(1);
}

void FlyGold::FlyTo(Ref<Node> endPos, float flyTime) {
  // Changing the parent without a jump on screen makes {0, 0} the target's own origin, where the
  // tween ends.
  mPrefab->SetParent(endPos, Keep::PlaceOnScreen);
  Tween::Move(mPrefab, {0, 0}, flyTime).SetEase(Ease::InQuad).OnComplete({this, &FlyGold::Remove});
}

void FlyGold::Remove() { PoolManager::Instance().RecoveryPrefab(ItemStyle::FlyAnimation, this); }

}  // namespace tumblo
