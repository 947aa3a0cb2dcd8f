/*
 * Answers a ball's hit on a peg with sound, payment and effects, and counts down the hits it has
 * left. When the count reaches zero, broken tells the owner, which takes the peg off the board.
 * BigBomb pays without counting or calling broken, so its caller must remove the peg itself.
 */
#include "balldrop/board/peg.h"

#include "balldrop/effects/effect_controller.h"
#include "balldrop/pools/tumblo_pool.h"
#include "balldrop/reports/tumblo_rr_ctrl.h"
#include "balldrop/wallet/tumblo_assets_ctrl.h"
#include "framework/sound/sound_manager.h"

namespace tumblo {
namespace {

constexpr int kLabelRise = 150;

}  // namespace

TEMPLATE_COMPONENT(Peg);

void Peg::OnAwake() {
  pegImage = Object().Child<Image>("picture");
  flinch_ = Object().Get<Animation>();
}

// Pegs come from a pool, so the hit count and the colour of the previous use have to be reset
// here.
void Peg::InitPeg(Peg_Type type, int index) {
  pegIndex = index;
  pegType = type;
  CollisionDestory = static_cast<int>(type);
  pegImage->SetColor(kWhite);
}

void Peg::OnContactEnter(Node& other) {
  if (other.Tag() == TumbloConfig::TAG_Ball) OnBallCollosion();
}

void Peg::OnBallCollosion() {
  flinch_->Restart();
  // Stones leave before the count is looked at; theirs starts at -1 and never changes.
  if (pegType == Peg_Type::Stone) return SoundManager::inst().PlaySound("com", "colpeg");
  // A second ball can strike in the step that broke it.
  if (CollisionDestory <= 0) return;

  // Counted before paying, because the new count picks the gold colour: a fresh gold peg goes from
  // 4 to 3 and uses entry 3, and its last hit uses entry 0.
  --CollisionDestory;
  if (pegType == Peg_Type::Gold) {
    PegGoldCollosion();
  } else {
    PegDollorCollosion();
  }
  EffectController::Instance().GetCollisionRing(Object().Parent());
  // Comes last, since the listener may return this peg to the pool at once.
  if (CollisionDestory == 0) broken(*this);
}

void Peg::PegGoldCollosion() {
  SoundManager::inst().PlaySound("com", "colpeg");
  PayTokens(1);
  pegImage->SetColor(TumbloConfig::PEG_GOLD_Color[CollisionDestory]);
}

void Peg::PayTokens(int hits) {
  // With a base of 5, three hits and doubling on, this is 5 * 3 * 2 = 30 tokens.
  const int tokens = TumbloConfig::TumbloServerConfig->baseToken * hits * (TumbloConfig::IS_DOUBLEREWARD ? 2 : 1);
  TumbloRRCtrl::Instance().CollisionGoldRewardAdd(tokens);
  TumbloAssetsCtrl::Instance().AssetsChanges(TumbloConfig::COMMON_REWARD_Token, tokens, true);
  EffectController::Instance().GoldCollisionEffect(Object().Parent(), tokens, kLabelRise);
}

void Peg::PegDollorCollosion() {
  SoundManager::inst().PlaySound("com", "colgold");
  const int cents = TumbloConfig::TumbloServerConfig->baseCash;
  TumbloRRCtrl::Instance().CollisionCashRewardAdd(cents);
  TumbloAssetsCtrl::Instance().AssetsChanges(TumbloConfig::COMMON_REWARD_Cash, cents, true);
  EffectController::Instance().CashCollisionEffect(Object().Parent(), cents, kLabelRise);
}

// A gold peg with three hits left pays for all three in one sum. Stones pay nothing.
void Peg::BigBomb() {
  // The tokens go into the peg income like those of a hit: the server keeps the wallet, and would not know of them.
  if (pegType == Peg_Type::Gold) PayTokens(CollisionDestory);
  if (pegType == Peg_Type::Dollor) PegDollorCollosion();
}

void Peg::RecycleSelf() const {
  TumbloPool::Instance().SetObjeToPool(TumbloConfig::PegTypeEqualPoolType(static_cast<int>(pegType)), Object());
}

void Peg::ReplaceSkin() {
  // Notes the current theme while testing it, so a second call under the same theme does nothing.
  if (std::exchange(SKIN_Index, TumbloConfig::THEME_Index) == TumbloConfig::THEME_Index) return;
  pegImage->SetSprite(pegType == Peg_Type::Stone  ? TumbloConfig::THEME_SKIN_PEG_Stone
                      : pegType == Peg_Type::Gold ? TumbloConfig::THEME_SKIN_PEG_Gold
                                                  : TumbloConfig::THEME_SKIN_PEG_Cash);
}

}  // namespace tumblo
