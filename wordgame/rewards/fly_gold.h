// A coin or a banknote on its way to the top bar.
#pragma once

#include "framework/resources/base_loader.h"
#include "wordgame/player/game_currency.h"

namespace tumblo {

enum class FlyType { Gold, Diamind };

inline FlyType FlyTypeOf(GameCurrencyType type) {
  return type == GameCurrencyType::Gold ? FlyType::Gold : FlyType::Diamind;
}

class FlyGold : public PooledItem {
 public:
  static constexpr int FlyCount = 10;
  static constexpr float FlySpaceTime = 0.1f;
  static constexpr float kFlySeconds = 0.5f;

  // From the pool.
  static Ref<FlyGold> Take();
  // Sends ten, one after the other. `all_sent` runs as the last one leaves.
  static void Stream(FlyType flyType, Ref<Node> startPos, Ref<Node> endPos, Action all_sent = {});

  void InitFly(FlyType flyType, Ref<Node> startPos, Ref<Node> endPos, float flyTime);
  // Swells somewhere near the start before it flies.
  void InitThemeFly(FlyType flyType, Ref<Node> startPos, Ref<Node> endPos, float flyTime);
  void Remove();

 private:
  void OnCreate(Ref<Node> instance) override;
  void Place(FlyType flyType, Ref<Node> parent, Vec2 position);
  void FlyTo(Ref<Node> endPos, float flyTime);

  Ref<Node> Gold;
  Ref<Node> Diamind;
};

}  // namespace tumblo
