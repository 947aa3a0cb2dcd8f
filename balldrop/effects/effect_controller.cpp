/*
 * Lends out effects from idle lists and takes them back when they finish. effects_ owns every
 * effect made here, while the lists hold bare pointers to those not on show. The public calls pick
 * a list and a template, Take finds or makes an effect, and its Init plays it. RecoveryPrefab then
 * returns it to the list it came from.
 */
#include "balldrop/effects/effect_controller.h"

#include "balldrop/config/tumblo_config.h"
#include "engine/motion/tween.h"

namespace tumblo {

void EffectController::InitCtrl(Ref<Node> holder) {
  poolParent = holder;
  ClearPool();
}

void EffectController::ClearPool() {
  // Effects still on show are in no idle list, so the disposal goes through effects_. The lists
  // are emptied before the owners, so no pointer in them outlives its effect.
  for (const auto& effect : effects_) effect->Dispose();
  bottleEffectPool.clear();
  norMalEffectsPool.clear();
  effects_.clear();
}

// The template name matters only when the list is empty and a new effect is made. The cast relies
// on each list holding a single class, so a list must always be used with the same Effect.
template <class Effect>
Effect& EffectController::Take(IdleList& idle, TumbloPrefabType type, std::string_view name) {
  if (idle.empty()) {
    BoardEffect& made = *effects_.emplace_back(std::make_unique<Effect>());
    made.loaderRes(TumbloPrefabRes::Instace->GetPrefab(type, name));
    // The callback keeps a reference to the list. That holds because the lists live in std::map,
    // where adding other keys does not move them.
    made.finished = {made, [this, &idle, &made] { RecoveryPrefab(idle, made); }};
    idle.push_back(&made);
  }
  auto& effect = static_cast<Effect&>(*idle.front());
  idle.pop_front();
  return effect;
}

template <class Effect>
Effect& EffectController::GetEffect(EffectType type) {
  return Take<Effect>(norMalEffectsPool[type], TumbloPrefabType::EffectCollision, GetEffectPrefab(type));
}

void EffectController::RecoveryPrefab(IdleList& idle, BoardEffect& item) {
  // An effect without its node cannot be played again, so it stays out of the idle list; effects_
  // keeps it until the next ClearPool.
  if (!item.getThis()) return;
  // What is left of its motion would play unseen.
  Tween::KillAll(item.getThis());
  item.getThis()->SetParent(poolParent);
  idle.push_back(&item);
}

void EffectController::GoldCollisionEffect(Ref<Node> parent, int tokenNumber, int yUpLength) {
  GetEffect<EffectGetGold>(EffectType::GoldAdd).Init(parent, fmt::format("+{}", tokenNumber), yUpLength);
}

void EffectController::CashCollisionEffect(Ref<Node> parent, int cashNumber, int yUpLength) {
  GetEffect<EffectGetCash>(EffectType::CashAdd).Init(parent, "+" + TumbloConfig::KeepTwoNumber(cashNumber), yUpLength);
}

void EffectController::GetCollisionRing(Ref<Node> parent) {
  GetEffect<EffectCollisionRing>(EffectType::CollisionRing).Init(parent);
}

void EffectController::GetCreatePegRing(Ref<Node> parent) {
  GetEffect<EffectCreateRing>(EffectType::CreateRing).Init(parent);
}

void EffectController::GetBottleRewardEffect(Ref<Node> parent, const std::string& rewardType) {
  IdleList& idle = bottleEffectPool[rewardType];
  Take<EffectBottleReward>(idle, TumbloPrefabType::EffectBottle, GetBottleEffectPrefab(rewardType)).Init(parent);
}

void EffectController::GetSlotRewardEffect(Ref<Node> parent, const std::string& rewardType) {
  Take<EffectBottleReward>(bottleEffectPool[rewardType], TumbloPrefabType::EffectSlot, rewardType).Init(parent);
}

std::string_view EffectController::GetEffectPrefab(EffectType type) {
  switch (type) {
    case EffectType::GoldAdd:
      return TumbloConfig::PATH_COLLISION_Gold;
    case EffectType::CashAdd:
      return TumbloConfig::PATH_COLLISION_Cash;
    case EffectType::CollisionRing:
      return TumbloConfig::PATH_COLLISION_Ring;
    case EffectType::CreateRing:
      break;
  }
  // CreateRing breaks out of the switch to arrive here, which also gives the function a result
  // after the switch.
  return TumbloConfig::PATH_CREATE_PEG_Ring;
}

std::string_view EffectController::GetBottleEffectPrefab(std::string_view rewardType) {
  if (rewardType == TumbloConfig::COMMON_REWARD_Token) return TumbloConfig::PATH_INBOTTLE_Bling;
  if (rewardType == TumbloConfig::COMMON_REWARD_Cash) return TumbloConfig::PATH_INBOTTLE_BigWin;
  if (rewardType == TumbloConfig::COMMON_REWARD_Ball) return TumbloConfig::PATH_INBOTTLE_ExtraBalls;
  if (rewardType == TumbloConfig::COMMON_REWARD_Fruits) return TumbloConfig::PATH_INBOTTLE_ZorvelFruit;
  if (rewardType == TumbloConfig::REWARD_CoinBlocks) return TumbloConfig::PATH_INBOTTLE_CoinBlocks;
  if (rewardType == TumbloConfig::BOTTLE_REWARD_WillfMidas) return TumbloConfig::PATH_INBOTTLE_WillfMidas;
  // Any reward not named above gets the slot chance burst.
  return TumbloConfig::PATH_SlotChance;
}

}  // namespace tumblo
