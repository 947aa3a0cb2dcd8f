// The board's small pictures by number. Numbers 0 to 33 are also the slot machines' symbols.
#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"
#include "framework/core/singleton.h"

namespace tumblo {

class FruitSpriteAggregate : public Singleton<FruitSpriteAggregate> {
 public:
  enum Index : int {
    FRUIT_Start = 0,
    FRUIT_End = 24,
    SPRITE_SLOT_FivaBalls,
    SPRITE_SLOT_TenCashBlocks,
    SPRITE_SLOT_DropFifteenBalls,
    SPRITE_SLOT_DropTwentyBalls,
    SPRITE_SLOT_TwentyCashBlocks,
    SPRITE_SLOT_StoneToCoins,
    SPRITE_SLOT_TwoDollor,
    SPRITE_SLOT_TwentyDollor,
    SPRITE_SLOT_TwoHundredDollor,
    SLOT_END = SPRITE_SLOT_TwoHundredDollor,
    SPRITE_Ball,
    SPRITE_SLOT_GetFiveBallIcon = SPRITE_Ball,
    Bottle_Cash,
    Bottle_Token,
    SPRITE_Bottle_CoinBlocks,
    SPRITE_Bottle_WillfMidas,
    SPRITE_FLOAT_ICON_PinBall,
    SPRITE_FLOAT_ICON_BigBomb,
    SPRITE_FLOAT_ICON_Double,
    SPRITE_FLOAT_ICON_SlowDown,
    SPRITE_FLOAT_ICON_SpinNow,
    SPRITE_FLOAT_ICON_UnStop,
    SPRITE_FLOAT_ICON_FulFill,
    SPRITE_FLOAT_ICON_TenBalls,
  };
  // From a prop's icon to its large picture.
  static constexpr int SPRITE_FLOAT_GET_FONT = 8;

  static constexpr bool IsFruit(int index) { return index >= FRUIT_Start && index <= FRUIT_End; }
  static int GetFloatIconSpriteIndex(std::string_view floatRewardType);

  // Takes the pictures below the container, in their order.
  void InitSprites(Ref<Node> container);
  // Empty for a number that has no picture.
  Sprite GetFruitSprite(int index) const;

 private:
  std::vector<Sprite> SPRITES_Aggregate;
};

}  // namespace tumblo
