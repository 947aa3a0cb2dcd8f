// Shows the board's labels, rings and bursts, and keeps them for their next use.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "balldrop/effects/board_effects.h"
#include "balldrop/pools/tumblo_prefab_res.h"
#include "framework/core/singleton.h"

namespace tumblo {

enum class EffectType { GoldAdd, CashAdd, CollisionRing, CreateRing };

class EffectController : public Singleton<EffectController> {
 public:
  // Drops every effect of the last scene.
  void InitCtrl(Ref<Node> holder);

  void GoldCollisionEffect(Ref<Node> parent, int tokenNumber, int yUpLength);
  void CashCollisionEffect(Ref<Node> parent, int cashNumber, int yUpLength);
  void GetCollisionRing(Ref<Node> parent);
  void GetCreatePegRing(Ref<Node> parent);
  void GetBottleRewardEffect(Ref<Node> parent, const std::string& rewardType);
  // By the burst's template name.
  void GetSlotRewardEffect(Ref<Node> parent, const std::string& rewardType);

  static std::string_view GetEffectPrefab(EffectType type);
  static std::string_view GetBottleEffectPrefab(std::string_view rewardType);

 private:
  using IdleList = std::deque<BoardEffect*>;

  template <class Effect>
  Effect& Take(IdleList& idle, TumbloPrefabType type, std::string_view name);
  template <class Effect>
  Effect& GetEffect(EffectType type);
  void RecoveryPrefab(IdleList& idle, BoardEffect& item);
  void ClearPool();

  Ref<Node> poolParent;
  std::vector<std::unique_ptr<BoardEffect>> effects_;  // idle or on show
  std::map<EffectType, IdleList> norMalEffectsPool;
  std::map<std::string, IdleList> bottleEffectPool;
};

}  // namespace tumblo
