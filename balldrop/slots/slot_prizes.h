// What three equal symbols put into the wallet, fruits aside.
#pragma once

#include <string_view>

#include "balldrop/config/tumblo_config.h"
#include "balldrop/pools/fruit_sprite_aggregate.h"

namespace tumblo {

constexpr int kNoSlotWin = -1;

struct SlotPrize {
  std::string_view asset;  // empty when there is none
  int amount = 0;

  explicit constexpr operator bool() const { return !asset.empty(); }
};

// The same on both machines.
constexpr SlotPrize CashPrizeOf(int symbol) {
  switch (symbol) {
    case FruitSpriteAggregate::SPRITE_SLOT_TwoDollor:
      return {TumbloConfig::COMMON_REWARD_Cash, 200};
    case FruitSpriteAggregate::SPRITE_SLOT_TwentyDollor:
      return {TumbloConfig::COMMON_REWARD_Cash, 2000};
    case FruitSpriteAggregate::SPRITE_SLOT_TwoHundredDollor:
      return {TumbloConfig::COMMON_REWARD_Cash, 20000};
    default:
      return {};
  }
}

// The big machine has no board to change, so it pays balls and tokens for those symbols.
constexpr SlotPrize BigSlotsPrizeOf(int symbol) {
  switch (symbol) {
    case FruitSpriteAggregate::SPRITE_SLOT_FivaBalls:
      return {TumbloConfig::COMMON_REWARD_Ball, 5};
    case FruitSpriteAggregate::SPRITE_SLOT_TenCashBlocks:
      return {TumbloConfig::COMMON_REWARD_Ball, 10};
    case FruitSpriteAggregate::SPRITE_SLOT_TwentyCashBlocks:
      return {TumbloConfig::COMMON_REWARD_Ball, 15};
    case FruitSpriteAggregate::SPRITE_SLOT_DropFifteenBalls:
      return {TumbloConfig::COMMON_REWARD_Token, 20};
    case FruitSpriteAggregate::SPRITE_SLOT_DropTwentyBalls:
      return {TumbloConfig::COMMON_REWARD_Token, 200};
    case FruitSpriteAggregate::SPRITE_SLOT_StoneToCoins:
      return {TumbloConfig::COMMON_REWARD_Token, 2000};
    default:
      return CashPrizeOf(symbol);
  }
}

}  // namespace tumblo
