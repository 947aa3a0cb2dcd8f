/*
 * Sells the three hints of a level and makes their buttons shine when the player has been idle
 * long enough. A click comes in through UseTip, which checks the price, and a letter or word hint
 * is paid for and shown at once. The direct hint first waits under two masks for a cell: the
 * board's DirectTipOver then charges for it, while a tap on a mask calls it off unpaid.
 */
#include "wordgame/play/game_hints.h"

#include "engine/core/clock.h"
#include "online/events/log_event_manager.h"
#include "online/events/log_event_type.h"
#include "online/http/request.h"
#include "protocol/rewards.h"
#include "wordgame/player/player_info_manager.h"

namespace tumblo {
namespace {

struct HintKind {
  const char* button;
  const char* count_key;
  const char* event;
  // A pointer to a member, so that CostOf reads the price from whichever level is being played.
  GameGoldState MapConfig::*cost;
};

// Indexed by TipType, so the entries must keep the order of its values.
constexpr std::array<HintKind, 3> kKinds = {{
    {"Left/lettertip", "letter", LogEventType::Game_Click_LetterTip, &MapConfig::tips1Cost},
    {"Left/directtip", "direct", LogEventType::Game_Click_DirectTip, &MapConfig::tips2Cost},
    {"Left/wordtip", "word", LogEventType::Game_Click_WordTip, &MapConfig::tips3Cost},
}};

constexpr float kShineSeconds = 3;
constexpr float kPauseBetweenShines = 5;

void UseTipReport(int level, const GameGoldState& cost) {
  Request<PlayerInfo>("/reward/useTips", UseTipsBody{.level = level, .cost = cost})
      .Send([](const Outcome<PlayerInfo>& outcome) {
        // After a failed report the amounts stay as GameTipGoldChange left them.
        if (outcome.Ok()) PlayerInfoManager::Instance().RefreshPlayer(outcome.data);
      });
}

}  // namespace

void GameHints::Init(Ref<Node> screen) {
  for (const TipType tipType : {Letter, Direct, WholeWord}) {
    buttons_[tipType].Init(screen->Child(kKinds[tipType].button), kKinds[tipType].count_key);
    buttons_[tipType].ClickThis = {this, [this, tipType](bool free) { UseTip(free, tipType); }};
  }
  AllMask = screen->OnClick("AllMask", {this, &GameHints::StopDirectTip});
  WordMask = screen->OnClick("BottomWord/WordMask", {this, &GameHints::StopDirectTip});
  board_.DirectTipOver = {this, &GameHints::DirectTipOver};
}

void GameHints::StartLevel() {
  for (const TipType tipType : {Letter, Direct, WholeWord}) {
    buttons_[tipType].SetTipCost(CostOf(tipType).number, CostOf(tipType).unit);
  }
  ResetShineTime();
}

void GameHints::SetTipBtnEnable(bool enable) {
  for (GameTipBtn& button : buttons_) button.SetBtnClickState(enable);
}

const GameGoldState& GameHints::CostOf(TipType tipType) const { return play_.mapConfig.*kKinds[tipType].cost; }

void GameHints::UseTip(bool free, TipType tipType) {
  const GameGoldState& cost = CostOf(tipType);
  // The price is tested against the currency that pays it, so that a price in cash is not bought with tokens
  // while the cash it takes is not there.
  if (!free && PlayerInfoManager::Instance().GetGameCurrency(CurrencyOf(cost.unit)) < cost.number) {
    // Takes the click back on the button, since nothing was bought.
    buttons_[tipType].CancelClick(false);
    return SetTipToGetFreeGold();
  }
  if (tipType == Direct) return DoDirectTip(free);
  GameTipGoldChange(free, tipType);
  if (tipType == Letter) board_.SetLetterTip();
  if (tipType == WholeWord) board_.SetWordTip();
}

// It is paid for once its cell has been chosen.
void GameHints::DoDirectTip(bool free) {
  // Kept until the cell is chosen or the hint is called off, as both need to know whether the
  // click was free.
  directTipFree = free;
  SetDirectTipMask(true);
  board_.StartDirectTip();
}

void GameHints::DirectTipOver() {
  GameTipGoldChange(directTipFree, Direct);
  SetDirectTipMask(false);
}

void GameHints::StopDirectTip() {
  // Without a hint in progress there is no click to take back.
  if (!IsWaitingForCell()) return;
  buttons_[Direct].CancelClick(directTipFree);
  board_.StopDirectTip();
  SetDirectTipMask(false);
}

void GameHints::SetDirectTipMask(bool state) {
  AllMask->SetActive(state);
  WordMask->SetActive(state);
  waiting_changed();
}

void GameHints::GameTipGoldChange(bool freeTip, TipType tipType) {
  // A copy, so that setting a free hint's price to 0 leaves the level's own price alone. A free
  // hint is still counted, logged and reported, with a cost of 0.
  GameGoldState cost = CostOf(tipType);
  if (freeTip) cost.number = 0;
  ++play_.counts.USETIP;
  LogEventManager::Instance().UIActionEvent(kKinds[tipType].event, std::to_string(cost.number));
  // The amount changes here without waiting for the server; the answer to the report then
  // refreshes the player's data.
  PlayerInfoManager::Instance().SetGameCurrency(CurrencyOf(cost.unit), cost.number, false);
  UseTipReport(play_.mapConfig.level, cost);
}

void GameHints::ResetShineTime() { Shine_Down = static_cast<float>(PlayZone::SERVER_Config.btnshinetimespace); }

void GameHints::BtnShineDown() {
  // The countdown stands still while the buttons shine, and the routine sets it anew at its end.
  if (shining_) return;
  Shine_Down -= Time::Delta();
  if (Shine_Down <= 0) shining_ = StartRoutine(this, DoBtnShining());
}

Routine GameHints::DoBtnShining() {
  for (GameTipBtn& button : buttons_) {
    // The pause comes before each button but the first, so a round of three takes 3 + 5 + 3 + 5 +
    // 3 = 19 seconds.
    if (&button != &buttons_.front()) co_await Seconds(kPauseBetweenShines);
    button.SetShining(true);
    co_await Seconds(kShineSeconds);
    button.SetShining(false);
  }
  ResetShineTime();
}

}  // namespace tumblo
