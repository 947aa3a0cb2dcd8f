/*
 * Turns wins, props and offers into their effects: an amount in the wallet, a change on the board,
 * balls to drop or a spin. What is paid for but not yet given stands in two static lists that
 * outlive a board, and KeepWhatIsDue copies them to the settings store. A prop goes from
 * GetFloatRewards through its announcement to StartProp; a spin waits in AwaitReady until the
 * machine is free. For a new board, TakeOver and then GiveWhatIsDue hand over what the last one
 * left, after LoadWhatIsDue on the first board of a run.
 */
#include "balldrop/board/board_rewards.h"

#include <algorithm>

#include "balldrop/effects/effect_big_bomb.h"
#include "balldrop/effects/effect_bottle_big_win.h"
#include "balldrop/reports/tumblo_rr_ctrl.h"
#include "balldrop/slots/slot_prizes.h"
#include "balldrop/slots/tumblo_slots_ui.h"
#include "balldrop/wallet/tumblo_assets_ctrl.h"
#include "engine/io/prefs.h"
#include "platform/ad_networks.h"
#include "protocol/record.h"

namespace tumblo {
namespace {

using Pictures = FruitSpriteAggregate;
using Saved = ValueSaveOnThemeChange;

// What is paid for and not yet had, as the settings store keeps it.
constexpr char kDueKey[] = "paiddue";

struct DueProp {
  RECORD;
  FIELD(std::string, prop);
  FIELD(int, seconds);
};

// The spin type is stored as its number, so renumbering SpinType would change the meaning of spins
// already kept.
struct DueSpin {
  RECORD;
  FIELD(bool, showMoreSlot);
  FIELD(int, type);
  FIELD(bool, big);
};

struct Due {
  RECORD;
  FIELD(std::vector<DueProp>, props);
  FIELD(std::vector<DueSpin>, spins);
};

// Called in the frame that changes either list, so that the store's copy changes with it.
void KeepWhatIsDue() {
  Due due;
  for (const PaidProp& prop : Saved::PROPS_DUE) due.props.push_back({.prop = prop.prop, .seconds = prop.seconds});
  for (const WaitingSpin& spin : Saved::SPINS_WAITING) {
    due.spins.push_back({.showMoreSlot = spin.showMoreSlot, .type = static_cast<int>(spin.type), .big = spin.big});
  }
  // With nothing due, an empty value is kept instead of a record of two empty lists. The
  // comparison below then spares the store a write when nothing has changed.
  Json kept = due.props.empty() && due.spins.empty() ? Json() : WriteJson(due);
  if (kept != Prefs::GetJson(kDueKey)) Prefs::SetJson(kDueKey, std::move(kept));
}

// Removes one entry at most. Two equal props are two entries, and each needs its own call.
void Forget(const PaidProp& prop) {
  auto& due = Saved::PROPS_DUE;
  if (const auto listed = std::ranges::find(due, prop); listed != due.end()) due.erase(listed);
  KeepWhatIsDue();
}

void Pay(std::string_view asset, int amount) { TumbloAssetsCtrl::Instance().AssetsChanges(asset, amount, true); }
void PayFruit(int fruit, int amount = 1) { TumbloAssetsCtrl::Instance().AssetsChanges(fruit, amount, true); }

void PayCashWithBanner(int cents) {
  EffectBottleBigWin::Instance->ShowAnimation(cents);
  Pay(TumbloConfig::COMMON_REWARD_Cash, cents);
}

bool IsVideoReady() { return IronSourceNetwork::Instance().IsRewardedVideoAvailable(); }

void CountDown(float& time_left, bool& running, float seconds) {
  // Stopping at exactly 0 is what makes the test below work: with 0.01 left, a step of 0.02 gives
  // 0 and not -0.01.
  time_left = std::max(time_left - seconds, 0.0f);
  if (time_left == 0) running = false;
}

}  // namespace

// A type that matches none of these pays nothing, but is still reported.
void BoardRewards::GetInBottleReward(const BottleRewardData& reward) {
  const std::string& type = reward.type;
  const int amount = reward.measure.number;
  if (type == TumbloConfig::COMMON_REWARD_Token || type == TumbloConfig::COMMON_REWARD_Ball) Pay(type, amount);
  if (type == TumbloConfig::COMMON_REWARD_Cash) PayCashWithBanner(amount);
  if (type == TumbloConfig::COMMON_REWARD_Fruits)
    PayFruit(TumbloAssetsCtrl::GetClientFruitTypesIndex(reward.measure.unit), amount);
  if (type == TumbloConfig::BOTTLE_REWARD_FiveCashBooster) parts_.pegsController->AddCoinPegs(5);
  if (type == TumbloConfig::BOTTLE_REWARD_TenCashBooster) parts_.pegsController->AddCoinPegs(10);
  if (type == TumbloConfig::BOTTLE_REWARD_WillfMidas) parts_.pegsController->StoneConverToGold();
  TumbloRRCtrl::InBottleRewardReport(reward);
}

void BoardRewards::StartSlotsGame(bool showMoreSlot, SpinType type) {
  // Static, so it outlives this board and tells the next one which spin was under way. The end of
  // the spin clears it.
  ValueSaveOnThemeChange::SLOT_TYPE = type;
  parts_.slotsGameCtrl->StartSlotGame(showMoreSlot, type);
}

// A ball may have started the machine while the player was paying for this spin. The spin is listed until it starts,
// so that a theme switch meanwhile does not lose it.
void BoardRewards::SpinWhenReady(const WaitingSpin& spin) {
  Saved::SPINS_WAITING.push_back(spin);
  KeepWhatIsDue();
  // Stop ends this routine but leaves the spin listed, so the next board can start it again.
  StartRoutine(this, AwaitReady(spin));
}

// Takes the spin by value, because the routine goes on after the caller's reference has ended.
Routine BoardRewards::AwaitReady(WaitingSpin spin) {
  while (TumbloConfig::SLOT_Status != SlotStatus::Ready) co_await Seconds(1);
  // Nothing suspends between finding the machine ready and starting it, so another waiting routine
  // cannot step in between.
  auto& waiting = Saved::SPINS_WAITING;
  if (const auto listed = std::ranges::find(waiting, spin); listed != waiting.end()) waiting.erase(listed);
  KeepWhatIsDue();
  spin.big ? MoreStartSlotsGame(spin.showMoreSlot, spin.type) : StartSlotsGame(spin.showMoreSlot, spin.type);
}

// Replaces both lists with the stored ones. Called later in a run, it would drop entries that
// exist only in memory.
void BoardRewards::LoadWhatIsDue() {
  Due due;
  // A failed read may have filled part of the record, so it is emptied.
  if (!ReadJson(Prefs::GetJson(kDueKey), due)) due = {};
  Saved::PROPS_DUE.clear();
  for (const DueProp& prop : due.props) Saved::PROPS_DUE.push_back({.prop = prop.prop, .seconds = prop.seconds});
  Saved::SPINS_WAITING.clear();
  for (const DueSpin& spin : due.spins) {
    // Numbers outside the range from Gate to Prop are dropped before the cast. A spin type added
    // beyond either end must move these bounds, or its spins would be lost on loading.
    if (spin.type < static_cast<int>(SpinType::Gate) || spin.type > static_cast<int>(SpinType::Prop)) continue;
    Saved::SPINS_WAITING.push_back(
        {.showMoreSlot = spin.showMoreSlot, .type = static_cast<SpinType>(spin.type), .big = spin.big});
  }
}

// Each is listed again as it is given anew, in the same frame.
void BoardRewards::TakeOver(const std::optional<PaidProp>& running) {
  // Until GiveWhatIsDue lists these again, any call of KeepWhatIsDue writes the store without
  // them. That is why both must run in one frame.
  taken_over_ = std::exchange(Saved::PROPS_DUE, {});
  if (!running) return;
  // Only announced when the last board went, it is given once, as the bubble goes on with it.
  const auto announced = std::ranges::find(taken_over_, running->prop, &PaidProp::prop);
  // Only one entry goes. With two doubles listed and one of them running, the running one is given
  // here with its own seconds, and the other waits for GiveWhatIsDue.
  if (announced != taken_over_.end()) taken_over_.erase(announced);
  GetFloatRewards(running->prop, running->seconds);
}

void BoardRewards::GiveWhatIsDue() {
  for (const PaidProp& prop : std::exchange(taken_over_, {})) GetFloatRewards(prop.prop, prop.seconds);
  // SpinWhenReady appends to this very list, so the loop runs over contents taken out of it.
  // Looping over the list itself would break its iterators and list each spin twice.
  for (const WaitingSpin& spin : std::exchange(Saved::SPINS_WAITING, {})) SpinWhenReady(spin);
  // The loops write nothing when there is nothing to give. This brings the store into line even
  // then, for example after loading has dropped a spin of unknown type.
  KeepWhatIsDue();
}

void BoardRewards::SlotsGameEnd(int result, bool showMore) {
  // Once these are cleared, a later board finds no spin to take up.
  ValueSaveOnThemeChange::SLOT_TYPE.reset();
  ValueSaveOnThemeChange::SLOT_REWARD_DATA.clear();
  parts_.slotsMoveCtrl->ResetSlotsBox();
  GetSlotsReward(result);

  if (!showMore || !IsVideoReady()) return;
  // A spin without a win leads to an offer at once, and only if videos may earn balls. A fruit
  // leads to one after a second, whatever that switch says; other wins lead to none.
  if (result < 0 && TumbloConfig::CAN_FREE_ADS_GET_BALLS) OfferMoreSlot();
  if (Pictures::IsFruit(result)) After(1, {this, &BoardRewards::OfferMoreSlot});
}

void BoardRewards::ReportSlotsWin(int result) {
  // Balls and board effects are not reported from here, only fruits and cash.
  if (Pictures::IsFruit(result) || CashPrizeOf(result)) TumbloRRCtrl::SlotGameRewardReport(result);
}

void BoardRewards::ReportMoreSlotsWin(int result) {
  if (result < 0 || result > Pictures::SLOT_END) return;
  TumbloRRCtrl::MoreSlotGameRewardReport(result);
  Log::Info("上报数据");
}

void BoardRewards::OfferMoreSlot() { parts_.floatPopCtrl->ShowPop(TumbloConfig::FLOAT_REWARD_MoreSlot); }

void BoardRewards::GetSlotsReward(int result) {
  if (Pictures::IsFruit(result)) {
    parts_.tumbloUserUI->DoSlotsRewardFruits(result);
    return PayFruit(result);
  }
  switch (result) {
    case Pictures::SPRITE_SLOT_FivaBalls:
      parts_.tumbloUserUI->DoSlotsRewardFruits(result);
      return Pay(TumbloConfig::COMMON_REWARD_Ball, 5);
    case Pictures::SPRITE_SLOT_TenCashBlocks:
      return parts_.pegsController->AddCoinPegs(10);
    case Pictures::SPRITE_SLOT_DropFifteenBalls:
      // Adds to drops still to come: with 4 left, the count becomes 19.
      TumbloConfig::AUTO_DROPCOUNTS += 15;
      return;
    case Pictures::SPRITE_SLOT_DropTwentyBalls:
      return parts_.tumbloBallCtrl->SlotsDropTwentyAtOnce();
    case Pictures::SPRITE_SLOT_TwentyCashBlocks:
      return parts_.pegsController->AddCoinPegs(20);
    case Pictures::SPRITE_SLOT_StoneToCoins:
      return parts_.pegsController->PegsAddConverToCashs();
    default:
      // Results that are no cash prize end here too and pay nothing, as the prize then tests
      // false.
      if (const SlotPrize prize = CashPrizeOf(result)) PayCashWithBanner(prize.amount);
  }
}

void BoardRewards::MoreStartSlotsGame(bool showMoreSlot, SpinType type) {
  ValueSaveOnThemeChange::SLOT_TYPE = type;
  parts_.slotsGameCtrl->MoreStartSlotGame(showMoreSlot, type);
}

// Unlike SlotsGameEnd, this makes no offer of a further spin.
void BoardRewards::MoreSlotsGameEnd(int result, bool /*showMore*/) {
  ValueSaveOnThemeChange::SLOT_TYPE.reset();
  Log::Info("==========结束");
  parts_.slotsMoveCtrl->ResetSlotsBox();
  MoreGetSlotsReward(result);
}

void BoardRewards::MoreGetSlotsReward(int result) {
  TumbloSlotsUI& screen = TumbloSlotsUI::Instance();
  if (Pictures::IsFruit(result)) {
    parts_.tumbloUserUI->DoSlotsRewardFruits(result);
    screen.getFruit(Pictures::Instance().GetFruitSprite(result));
    PayFruit(result);
  } else if (const SlotPrize prize = BigSlotsPrizeOf(result)) {
    // Relies on the order of the sprite numbers: the banner shows from this prize upwards, and
    // smaller ones are paid without it.
    if (result >= Pictures::SPRITE_SLOT_TwentyDollor) EffectBottleBigWin::Instance->ShowAnimation(prize.amount);
    Pay(prize.asset, prize.amount);
    screen.getCase(prize.asset, prize.amount);
  } else {
    screen.getEmptyItem();
  }
}

void BoardRewards::FloatRewardClick(const std::string& prop) {
  TumbloAssetsCtrl& wallet = TumbloAssetsCtrl::Instance();
  // Without a free prop nothing is spent, and the player gets an offer instead. With one left, the
  // count drops to 0 and the prop is given straight away.
  if (wallet.GetAssets(TumbloConfig::COMMON_REWARD_Tools) <= 0) return parts_.floatPopCtrl->ShowPop(prop);
  wallet.AssetsChanges(TumbloConfig::COMMON_REWARD_Tools, 1, false);
  parts_.tumbloUserUI->DoToolsUseReduceAnimation();
  GetFloatRewards(prop);
}

void BoardRewards::GetFloatRewards(const std::string& reward, int seconds) {
  // Extra balls are paid on the spot and a further spin has its own list, so neither is ever
  // listed among the props due.
  if (reward == TumbloConfig::FLOAT_REWARD_ExtraBalls) {
    return Pay(TumbloConfig::COMMON_REWARD_Ball, TumbloConfig::TumbloServerConfig->baseBallCount);
  }
  if (reward == TumbloConfig::FLOAT_REWARD_MoreSlot) {
    SpinWhenReady({.showMoreSlot = false, .type = SpinType::Video});
    return;
  }
  // Listed before it is announced, since the announcement takes time. If this board goes first,
  // the callback is dropped with it, and the entry stays for the next board.
  Saved::PROPS_DUE.push_back({.prop = reward, .seconds = seconds});
  KeepWhatIsDue();
  // The lambda holds copies of the name and the seconds, as it runs after this call has returned.
  parts_.floatRewardCtrl->GetFloatReward(reward, {this, [this, reward, seconds] { StartProp(reward, seconds); }});
}

// Forget searches for an equal entry, so the name and seconds must be those that GetFloatRewards
// listed.
void BoardRewards::StartProp(const std::string& prop, int seconds) {
  // The bomb is due until it goes off.
  if (prop != TumbloConfig::FLOAT_REWARD_BigBomb) Forget({.prop = prop, .seconds = seconds});
  if (prop == TumbloConfig::FLOAT_REWARD_PinBall) TumbloConfig::PINBALL_COUNTS += 10;
  if (prop == TumbloConfig::FLOAT_REWARD_TenBalls) TumbloConfig::AUTO_DROPCOUNTS += 10;
  if (prop == TumbloConfig::FLOAT_REWARD_Double) SetDoubleReward(seconds);
  if (prop == TumbloConfig::FLOAT_REWARD_UnStoppable) SetUnstoppable(seconds);
  if (prop == TumbloConfig::FLOAT_REWARD_SlowDown) parts_.slotsMoveCtrl->MoveSlowDown(seconds);
  if (prop == TumbloConfig::FLOAT_REWARD_FulFill) parts_.pegsController->FulFill();
  // Forgotten as a prop above and listed as a spin here within one frame, so it stays due until
  // the machine takes it.
  if (prop == TumbloConfig::FLOAT_REWARD_SpinNow) SpinWhenReady({.showMoreSlot = true, .type = SpinType::Prop});
  if (prop == TumbloConfig::FLOAT_REWARD_BigBomb) {
    EffectBigBomb::Instance->ShowBigBomb();
    // If the board goes within this second, the blast is dropped and the bomb, still listed, is
    // given again on the next board.
    After(1, {this, [this, seconds] { Blast({.prop = TumbloConfig::FLOAT_REWARD_BigBomb, .seconds = seconds}); }});
  }
}

void BoardRewards::Blast(const PaidProp& bomb) {
  Forget(bomb);
  // The pegs may have gone while the fuse burned.
  if (parts_.pegsController) parts_.pegsController->BigBomb();
}

void BoardRewards::SetDoubleReward(int seconds) {
  TumbloConfig::IS_DOUBLEREWARD = true;
  // Time adds up: with 10 seconds left, a further 30 make 40.
  DOUBLE_TIME_Now += static_cast<float>(TumbloConfig::PropSeconds(seconds));
}

void BoardRewards::SetUnstoppable(int seconds) {
  TumbloConfig::IS_UNSTOPPABLE = true;
  parts_.pegsController->StoneConverToGold();
  UNSTOPPABLE_TIME_Now += static_cast<float>(TumbloConfig::PropSeconds(seconds));
}

// A prop's flag falls in the call that brings its time to 0. A flag set without adding time would
// be cleared by the next call, so the two setters above change both together.
void BoardRewards::CountDownProps(float seconds) {
  CountDown(DOUBLE_TIME_Now, TumbloConfig::IS_DOUBLEREWARD, seconds);
  CountDown(UNSTOPPABLE_TIME_Now, TumbloConfig::IS_UNSTOPPABLE, seconds);
}

}  // namespace tumblo
