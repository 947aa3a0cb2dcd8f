// The label that shows under an amount what it has gained.
#pragma once

#include "engine/graphics/text.h"
#include "framework/resources/base_loader.h"
#include "wordgame/player/game_currency.h"

namespace tumblo {

class CurrencyAdd : public PooledItem {
 public:
  // From the pool, to which it returns when its animation ends.
  static Ref<CurrencyAdd> Take();

  void Init(Ref<Node> parent, GameCurrencyType currencyType, int value);
  void Remove();

 private:
  void OnCreate(Ref<Node> instance) override;

  Ref<Text> diamond;
  Ref<Text> gold;
};

}  // namespace tumblo
