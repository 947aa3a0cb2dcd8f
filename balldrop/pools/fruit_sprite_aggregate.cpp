/*
 * Keeps the pictures in one list whose positions are the Index numbers. InitSprites fills it in
 * the container's order, so the images there must stand in the order of the enum; one added in the
 * middle shifts every number after it.
 */
#include "balldrop/pools/fruit_sprite_aggregate.h"

#include "balldrop/config/tumblo_config.h"
#include "engine/graphics/image.h"

namespace tumblo {

int FruitSpriteAggregate::GetFloatIconSpriteIndex(std::string_view floatRewardType) {
  constexpr std::pair<std::string_view, Index> kIcons[] = {
      {TumbloConfig::FLOAT_REWARD_BigBomb, SPRITE_FLOAT_ICON_BigBomb},
      {TumbloConfig::FLOAT_REWARD_Double, SPRITE_FLOAT_ICON_Double},
      {TumbloConfig::FLOAT_REWARD_SlowDown, SPRITE_FLOAT_ICON_SlowDown},
      {TumbloConfig::FLOAT_REWARD_SpinNow, SPRITE_FLOAT_ICON_SpinNow},
      {TumbloConfig::FLOAT_REWARD_UnStoppable, SPRITE_FLOAT_ICON_UnStop},
      {TumbloConfig::FLOAT_REWARD_FulFill, SPRITE_FLOAT_ICON_FulFill},
      {TumbloConfig::FLOAT_REWARD_TenBalls, SPRITE_FLOAT_ICON_TenBalls},
  };
  for (const auto& [prop, icon] : kIcons) {
    if (prop == floatRewardType) return icon;
  }
  // The pinball has no row of its own, so it lands here together with names that the table does
  // not know.
  return SPRITE_FLOAT_ICON_PinBall;
}

void FruitSpriteAggregate::InitSprites(Ref<Node> container) {
  // Otherwise a second scene's pictures would be added behind the first one's, and the numbers
  // would still lead to the old ones.
  SPRITES_Aggregate.clear();
  for (const Ref<Image>& image : container->GetAll<Image>()) SPRITES_Aggregate.push_back(image->GetSprite());
}

Sprite FruitSpriteAggregate::GetFruitSprite(int index) const {
  return index >= 0 && index < std::ssize(SPRITES_Aggregate) ? SPRITES_Aggregate[index] : Sprite();
}

}  // namespace tumblo
