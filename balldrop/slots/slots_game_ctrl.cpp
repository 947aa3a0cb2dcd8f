/*
 * Runs the board's slot machine and the big one from one component, stepping both each frame. They
 * share one status, so a start is ignored while either is spinning. The board machine also has a
 * cabinet, a lamp and a celebration here, while the big machine's results go straight on to
 * MoreSlotsEnd and MoreSlotsWon. Each machine's init must come before its first spin.
 */
#include "balldrop/slots/slots_game_ctrl.h"

#include "balldrop/effects/effect_controller.h"
#include "balldrop/hud/notch.h"
#include "balldrop/slots/slot_prizes.h"
#include "balldrop/themes/value_save_on_theme_change.h"
#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "framework/sound/sound_manager.h"
#include "online/events/tumblo_event_report.h"

namespace tumblo {
namespace {

constexpr int SHINE_SPACING_ALL = 5;

bool IsReady() { return TumbloConfig::SLOT_Status == SlotStatus::Ready; }

// The burst that celebrates a result; null when there is none.
const char* GetSlotsReward(int result) {
  // Fruits all share one burst, so they are sorted out before the switch.
  if (FruitSpriteAggregate::IsFruit(result)) return TumbloConfig::PATH_SLOT_ZorvelFruit;
  switch (result) {
    case FruitSpriteAggregate::SPRITE_SLOT_FivaBalls:
      return TumbloConfig::PATH_SLOT_FiveBalls;
    case FruitSpriteAggregate::SPRITE_SLOT_TenCashBlocks:
    case FruitSpriteAggregate::SPRITE_SLOT_TwentyCashBlocks:
      return TumbloConfig::PATH_SLOT_CoinBlocks;
    case FruitSpriteAggregate::SPRITE_SLOT_DropFifteenBalls:
    case FruitSpriteAggregate::SPRITE_SLOT_DropTwentyBalls:
      return TumbloConfig::PATH_SLOT_DropBalls;
    case FruitSpriteAggregate::SPRITE_SLOT_StoneToCoins:
      return TumbloConfig::PATH_SLOT_CashBooster;
    default:
      // Asks CashPrizeOf, so the cash symbols are listed in one place only.
      return CashPrizeOf(result) ? TumbloConfig::PATH_SLOT_BigWin : nullptr;
  }
}

}  // namespace

TEMPLATE_COMPONENT(SlotsGameCtrl);

void SlotsGameCtrl::InitSlotGame() {
  cabinet_ = Object().Child("Cabinet");
  effectParent = Object().Child("EffectParent");
  lampTrans = Object().Child("lamp");
  DropBelowNotch(Object());
  board_machine_.Init(*Object().Child("SlotColumns"), kBoardReel, 0.5f);
  board_machine_.answered = [](const SlotMachine::Symbols& symbols) {
    // Keeps the server's symbols outside this component, so that a spin can be replayed with them
    // after a theme change.
    ValueSaveOnThemeChange::SLOT_REWARD_DATA = symbols;
  };
  board_machine_.decided = [](int result) { TumbloEventReport::Instance().AddSlotsGameEvent(result); };
  board_machine_.ended = {this, &SlotsGameCtrl::OnBoardSpinEnd};
  board_machine_.won = {this, [this](int result) { SlotsWon(result); }};
}

void SlotsGameCtrl::MoreInitSlotGame() {
  big_machine_.Init(*Scene::Child("NewSlotColumns"), kBigReel, 0.2f);
  // Reads SHOW_MoreSlot when the spin ends. It still belongs to that spin, because no other can
  // start and overwrite it meanwhile. Unlike the board's machine, this one stores no symbols and
  // reports no event from here.
  big_machine_.ended = {this, [this](int result) { MoreSlotsEnd(result, SHOW_MoreSlot); }};
  big_machine_.won = {this, [this](int result) { MoreSlotsWon(result); }};
}

void SlotsGameCtrl::StartSlotGame(bool showMoreSlot, SpinType slotType, const SlotMachine::Symbols& rewardData) {
  if (!IsReady()) return;
  // Has to come before Spin, which leaves the Ready state, after which SetEnable does nothing.
  SetEnable(true);
  SHOW_MoreSlot = showMoreSlot;
  SetLamp(true);
  board_machine_.Spin(slotType, rewardData);
}

void SlotsGameCtrl::MoreStartSlotGame(bool showMoreSlot, SpinType slotType, const SlotMachine::Symbols& rewardData) {
  if (!IsReady()) return;
  SHOW_MoreSlot = showMoreSlot;
  big_machine_.Spin(slotType, rewardData);
}

void SlotsGameCtrl::SetEnable(bool enable) {
  // The cabinet keeps its visibility for the length of a spin, whichever machine is turning.
  if (IsReady()) cabinet_->SetActive(enable);
}

void SlotsGameCtrl::OnUpdate() {
  // Both can be stepped without a check, because a reel that is Ready or has ended returns at
  // once.
  board_machine_.Step(Time::Delta());
  big_machine_.Step(Time::Delta());
  // Counts frames, not seconds: from 5 the counter falls below zero on the sixth frame, and the
  // lamp flips.
  if (LAMPEnable && --SHINE_SPACING_Now < 0) {
    SHINE_SPACING_Now = SHINE_SPACING_ALL;
    // Flips between 1 and 0, which relies on SetLamp having set one of these two.
    lampTrans->SetScale(1 - lampTrans->Scale().x);
  }
}

void SlotsGameCtrl::OnDestroy() {
  board_machine_.Stop();
  big_machine_.Stop();
}

void SlotsGameCtrl::OnBoardSpinEnd(int result) {
  // Switched off before SlotsEnd is called, so that a spin started from there keeps its own lamp
  // on.
  SetLamp(false);
  // A result without a burst gets neither sound nor effect, but SlotsEnd still hears of it.
  if (const char* burst = GetSlotsReward(result)) {
    SoundManager::inst().PlaySound("com", "Win");
    EffectController::Instance().GetSlotRewardEffect(effectParent, burst);
  }
  SlotsEnd(result, SHOW_MoreSlot);
}

void SlotsGameCtrl::SetLamp(bool blinking) {
  LAMPEnable = blinking;
  // Gives the lamp a full interval in its new state before the first flip.
  SHINE_SPACING_Now = SHINE_SPACING_ALL;
  lampTrans->SetScale(blinking ? 1 : 0);
}

}  // namespace tumblo
