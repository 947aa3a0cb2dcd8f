/*
 * Shows one reward in a bucket as a picture and a caption, and reports it when a ball lands.
 * SetBottleRewardData stores the reward, and the drawing and effect steps then read that stored
 * copy. OnTriggerEnter plays the effects first and calls BallInBottle after, since the listener
 * may put the next reward into the same bucket. Init has to run before a reward is set, because it
 * looks up the nodes that the other methods use.
 */
#include "balldrop/board/bottle.h"

#include "balldrop/board/ball.h"
#include "balldrop/effects/effect_controller.h"
#include "balldrop/pools/fruit_sprite_aggregate.h"
#include "balldrop/themes/tumblo_theme_ctrl.h"
#include "balldrop/wallet/tumblo_assets_ctrl.h"
#include "framework/sound/sound_manager.h"
#include "platform/device.h"

namespace tumblo {
namespace {

constexpr float NEON_THEME_REWARD_FRUIT_ICON_SCALE = 0.6f;
constexpr float NATURE_THEME_REWARD_FRUIT_ICON_SCALE = 0.5f;
constexpr Vec2 REWARD__FRUIT_CASH_BALL_BOOSTER_ICON_POS = {-30, 0};
constexpr Vec2 REWARD__FRUIT_CASH_BALL_BOOSTER_NUMBER_POS = {45, 0};
constexpr Vec2 REWARD_TOKEN_ICON_POS = {-50, 0};
constexpr Vec2 REWARD_TOKEN_NUMBER_POS = {35, 0};
// A skin is drawn for the shop: at its own size it would cover the amount beside it.
constexpr Vec2 kBallIconSize = {72, 72};
constexpr float PARTICLE_Time = 2;
constexpr int kLabelRise = 100;

bool HasDefaultLook() { return TumbloThemeCtrl::Instance().DEFULT_THEME; }

bool AddsCashPegs(const BottleRewardData& reward) {
  return reward.type == TumbloConfig::BOTTLE_REWARD_FiveCashBooster ||
         reward.type == TumbloConfig::BOTTLE_REWARD_TenCashBooster;
}

// Types that are not named here are looked up by the unit of their measure, as fruits are. A ball
// never gets this far: ShowPicture handles it first.
int PictureIndex(const BottleRewardData& reward) {
  if (reward.type == TumbloConfig::COMMON_REWARD_Token) return FruitSpriteAggregate::Bottle_Token;
  if (reward.type == TumbloConfig::COMMON_REWARD_Cash) return FruitSpriteAggregate::Bottle_Cash;
  if (reward.type == TumbloConfig::BOTTLE_REWARD_WillfMidas) return FruitSpriteAggregate::SPRITE_Bottle_WillfMidas;
  if (AddsCashPegs(reward)) return FruitSpriteAggregate::SPRITE_Bottle_CoinBlocks;
  return TumbloAssetsCtrl::GetClientFruitTypesIndex(reward.measure.unit);
}

// Both boosters have fixed captions, whatever number the reward carries.
std::string Caption(const BottleRewardData& reward) {
  if (reward.type == TumbloConfig::COMMON_REWARD_Cash) return TumbloConfig::KeepTwoNumber(reward.measure.number);
  if (reward.type == TumbloConfig::BOTTLE_REWARD_FiveCashBooster) return "5";
  if (reward.type == TumbloConfig::BOTTLE_REWARD_TenCashBooster) return "10";
  if (reward.type == TumbloConfig::BOTTLE_REWARD_WillfMidas) return HasDefaultLook() ? "" : "ALL";
  return std::to_string(reward.measure.number);
}

}  // namespace

TEMPLATE_COMPONENT(Bottle);

void Bottle::Init(int thisIndex) {
  BOTTLE_INDEX = thisIndex;
  rewardIcon = Object().Child<Image>("rewardIcon");
  rewardNumber = Object().Child<Text>("rewardNumber");
  gulp_ = Object().Get<Animation>();
  effectParent = Object().Child("effect");
  particleEffect = Object().Child("particle");
  particleStarRings = Object().Child("StarRings");
  ShowParticles(false);
}

void Bottle::SetBottleRewardData(const BottleRewardData& reward) {
  // Stored first, because IsEmpty looks at the stored reward and not at the argument.
  bottlRewardData = reward;
  rewardIcon->SetEnabled(!IsEmpty());
  rewardNumber->SetText(IsEmpty() ? "" : Caption(reward));
  // An empty bucket keeps its old sprite, scale and positions; only the picture is switched off
  // and the caption blanked.
  if (IsEmpty()) return;
  ShowPicture();
  Arrange();
}

void Bottle::ShowPicture() {
  if (bottlRewardData.type == TumbloConfig::COMMON_REWARD_Ball) {
    rewardIcon->SetSprite(TumbloConfig::THEME_SKIN_Ball);
    rewardIcon->Object().SetSize(kBallIconSize);
  } else {
    rewardIcon->SetSprite(FruitSpriteAggregate::Instance().GetFruitSprite(PictureIndex(bottlRewardData)));
    // Also undoes the fixed size that an earlier ball reward may have left on the picture.
    rewardIcon->SetNativeSize();
  }
}

void Bottle::Arrange() {
  Node& icon = rewardIcon->Object();
  const bool fruit = bottlRewardData.type == TumbloConfig::COMMON_REWARD_Fruits;
  const bool midas = bottlRewardData.type == TumbloConfig::BOTTLE_REWARD_WillfMidas;
  const bool token = bottlRewardData.type == TumbloConfig::COMMON_REWARD_Token;
  // A ball keeps the scale that the bucket's last reward gave its picture.
  const bool ball = bottlRewardData.type == TumbloConfig::COMMON_REWARD_Ball;
  // Without the default look only the scale is set here, and the positions stay as they are.
  if (!HasDefaultLook()) {
    if (!ball) icon.SetScale(fruit || midas ? NATURE_THEME_REWARD_FRUIT_ICON_SCALE : 1);
    return;
  }

  if (!ball) icon.SetScale(fruit ? NEON_THEME_REWARD_FRUIT_ICON_SCALE : 1);
  // With the default look this reward has an empty caption, so its picture takes the middle and
  // the number needs no place.
  if (midas) return icon.SetPosition({});
  icon.SetPosition(token ? REWARD_TOKEN_ICON_POS : REWARD__FRUIT_CASH_BALL_BOOSTER_ICON_POS);
  rewardNumber->Object().SetPosition(token ? REWARD_TOKEN_NUMBER_POS : REWARD__FRUIT_CASH_BALL_BOOSTER_NUMBER_POS);
}

void Bottle::OnTriggerEnter(Node& other) {
  const Ref<Ball> ball = other.Get<Ball>();
  // The exchange marks the ball as it tests it, so a ball that touches a second trigger, or the
  // same one again, counts once.
  if (!ball || std::exchange(ball->INBOTTLE, true)) return;
  if (!IsEmpty()) ShowEffect();
  // An empty bucket reports too, which gives it a chance to be refilled. The reward goes out by
  // value, so the listener may overwrite this bucket and still hold what was won.
  BallInBottle(BOTTLE_INDEX, bottlRewardData);
}

void Bottle::ShowEffect() {
  const int amount = bottlRewardData.measure.number;
  const bool cash = bottlRewardData.type == TumbloConfig::COMMON_REWARD_Cash;
  if (TumbloConfig::VIBRATE_ENABLE && cash && amount >= TumbloConfig::kBigWinCents) Device::Instance().Vibrate();
  SoundManager::inst().PlaySound("com", "inbottle");
  gulp_->Restart();
  // Switched off and on again, so that a win during the last one's particles activates the nodes
  // afresh.
  ShowParticles(false);
  ShowParticles(true);
  // Drops the hide that an earlier win has pending. With wins at 0 and 1.5 seconds, the first
  // timer would otherwise end the second show at 2 seconds, after only half a second.
  CancelInvoke("particles");
  Invoke("particles", PARTICLE_Time, {this, [this] { ShowParticles(false); }});

  EffectController& effects = EffectController::Instance();
  if (cash) effects.CashCollisionEffect(Object(), amount, kLabelRise);
  if (bottlRewardData.type == TumbloConfig::COMMON_REWARD_Token)
    effects.GoldCollisionEffect(Object(), amount, kLabelRise);
  // Both boosters share one effect name; the others go by their own type.
  effects.GetBottleRewardEffect(
      effectParent, AddsCashPegs(bottlRewardData) ? TumbloConfig::REWARD_CoinBlocks : bottlRewardData.type.Str());
}

void Bottle::ShowParticles(bool shown) {
  particleEffect->SetActive(shown);
  particleStarRings->SetActive(shown);
}

}  // namespace tumblo
