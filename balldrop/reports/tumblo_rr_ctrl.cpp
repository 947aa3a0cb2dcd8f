#include "balldrop/reports/tumblo_rr_ctrl.h"

#include "balldrop/config/tumblo_config.h"
#include "balldrop/pools/fruit_sprite_aggregate.h"
#include "balldrop/slots/slot_prizes.h"
#include "balldrop/wallet/tumblo_assets_ctrl.h"
#include "protocol/rewards.h"

namespace tumblo {
namespace {

Request<> ReportOf(const TumbloReportRewardData& action) {
  return Request<>("/reward/report", TumbloReportRewardBody{.action = action});
}

void DoReport(const TumbloReportRewardData& action) { ReportOf(action).SendUntilAnswered(); }

// Every report but that of the pegs spells out what it lacks.
TumbloReportRewardData Blank(const char* type) {
  const GameGoldState nothing{.number = 0, .unit = ""};
  return {.type = type, .cost = nothing, .fruitIncome = nothing};
}

void ReportSlotWin(int result, const SlotPrize& prize) {
  TumbloReportRewardData action = Blank(TumbloConfig::REWARD_REPORT_TYPE_Slot);
  if (FruitSpriteAggregate::IsFruit(result)) {
    action.fruitIncome = GameGoldState{.number = 1, .unit = TumbloAssetsCtrl::GetServerFruitTypes(result)};
  }
  if (prize.asset == TumbloConfig::COMMON_REWARD_Ball) action.ballIncome = prize.amount;
  if (prize.asset == TumbloConfig::COMMON_REWARD_Token) action.tokenIncome = prize.amount;
  if (prize.asset == TumbloConfig::COMMON_REWARD_Cash) action.cashIncome = prize.amount;
  DoReport(action);
}

void ReportCashSpent(const char* type, int cents) {
  TumbloReportRewardData action = Blank(type);
  action.cost = GameGoldState{.number = cents, .unit = TumbloConfig::COMMON_REWARD_Cash};
  DoReport(action);
}

}  // namespace

void TumbloRRCtrl::Init() { OLD_Golds = OLD_Cash = 0; }

void TumbloRRCtrl::CollisionRewardReport() {
  if (OLD_Golds == 0 && OLD_Cash == 0) return;
  DoReport({.type = TumbloConfig::REWARD_REPORT_TYPE_Collision,
            .tokenIncome = std::exchange(OLD_Golds, 0),
            .cashIncome = std::exchange(OLD_Cash, 0)});
}

void TumbloRRCtrl::InBottleRewardReport(const BottleRewardData& reward) {
  TumbloReportRewardData action = Blank(TumbloConfig::REWARD_REPORT_TYPE_InBottle);
  if (reward.type == TumbloConfig::COMMON_REWARD_Token) {
    action.tokenIncome = reward.measure.number;
  } else if (reward.type == TumbloConfig::COMMON_REWARD_Cash) {
    action.cashIncome = reward.measure.number;
  } else if (reward.type == TumbloConfig::COMMON_REWARD_Fruits) {
    action.fruitIncome = reward.measure;
  } else {
    return;
  }
  DoReport(action);
}

void TumbloRRCtrl::SlotGameRewardReport(int result) { ReportSlotWin(result, CashPrizeOf(result)); }

void TumbloRRCtrl::MoreSlotGameRewardReport(int result) { ReportSlotWin(result, BigSlotsPrizeOf(result)); }

void TumbloRRCtrl::CashBuyBallsRewardReport() {
  ReportCashSpent(TumbloConfig::REWARD_REPORT_TYPE_BuyBall, TumbloConfig::TumbloServerConfig->baseBallCashWorth);
}

void TumbloRRCtrl::CashBuyToolsRewardReport() {
  ReportCashSpent(TumbloConfig::REWARD_REPORT_TYPE_BuyTools, TumbloConfig::TumbloServerConfig->basePropsCashWorth);
}

void TumbloRRCtrl::PurchaseSubscriptionReport(int tokens, int cents) {
  TumbloReportRewardData action = Blank(TumbloConfig::REWARD_REPORT_TYPE_Subscription);
  action.tokenIncome = tokens;
  action.cashIncome = cents;
  DoReport(action);
}

void TumbloRRCtrl::BuyThemeCostReport(const GameGoldState& cost, Request<>::Done callback) {
  TumbloReportRewardData action = Blank(TumbloConfig::REWARD_REPORT_TYPE_BuyTheme);
  action.cost = cost;
  ReportOf(action).Send(std::move(callback));
}

}  // namespace tumblo
