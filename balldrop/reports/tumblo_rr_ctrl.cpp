#include "balldrop/reports/tumblo_rr_ctrl.h"

#include "balldrop/config/tumblo_config.h"
#include "balldrop/pools/fruit_sprite_aggregate.h"
#include "balldrop/slots/slot_prizes.h"
#include "balldrop/wallet/tumblo_assets_ctrl.h"
#include "engine/io/prefs.h"
#include "framework/core/saturate.h"

namespace tumblo {
namespace {

constexpr char kPath[] = "/reward/report";
// The peg income gathered and not yet reported.
constexpr char kUnreportedTokens[] = "unreportedtokens";
constexpr char kUnreportedCash[] = "unreportedcash";

// A report as it is kept, without the common parameters.
struct KeptReport {
  RECORD;
  FIELD(TumbloReportRewardData, action);
};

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
  TumbloRRCtrl::Instance().Keep(action);
}

TumbloReportRewardData SubscriptionReward(int tokens, int cents) {
  TumbloReportRewardData action = Blank(TumbloConfig::REWARD_REPORT_TYPE_Subscription);
  action.tokenIncome = tokens;
  action.cashIncome = cents;
  return action;
}

void ReportCashSpent(const char* type, int cents) {
  TumbloReportRewardData action = Blank(type);
  action.cost = GameGoldState{.number = cents, .unit = TumbloConfig::COMMON_REWARD_Cash};
  TumbloRRCtrl::Instance().Keep(action);
}

}  // namespace

void TumbloRRCtrl::Keep(const TumbloReportRewardData& action) {
  reports.Send(Request<>(kPath, TumbloReportRewardBody{.action = action}));
}

void TumbloRRCtrl::Init() {
  // What this run gathered is in the store as well, so the store alone says what is pending.
  OLD_Golds = std::max(Prefs::GetInt(kUnreportedTokens), 0);
  OLD_Cash = std::max(Prefs::GetInt(kUnreportedCash), 0);
  CollisionRewardReport();
}

void TumbloRRCtrl::AddUnanswered(PlayerInfo& player) const {
  UserFruitData::Counts fruits = player.fruitData.ToCounts();
  for (const KeptReport& report : reports.Waiting<KeptReport>(kPath)) {
    const TumbloReportRewardData& action = report.action;
    std::int64_t cents = action.cashIncome;
    if (action.cost && action.cost->unit == TumbloConfig::COMMON_REWARD_Cash) cents -= action.cost->number;
    player.token = SaturatedSum(player.token, action.tokenIncome);
    player.cash = SaturatedSum(player.cash, cents);
    if (action.fruitIncome && action.fruitIncome->number != 0) {
      int& count = fruits.at(TumbloAssetsCtrl::GetClientFruitTypesIndex(action.fruitIncome->unit));
      count = SaturatedSum(count, action.fruitIncome->number);
    }
  }
  player.fruitData = UserFruitData::FromCounts(fruits, player.fruitData.uid);
}

// Written with every hit, as the settings store writes at the end of the frame, in the background.
void TumbloRRCtrl::StorePegIncome() const {
  Prefs::SetInt(kUnreportedTokens, Saturate(OLD_Golds));
  Prefs::SetInt(kUnreportedCash, Saturate(OLD_Cash));
}

void TumbloRRCtrl::CollisionGoldRewardAdd(int tokens) {
  OLD_Golds += tokens;
  StorePegIncome();
}

void TumbloRRCtrl::CollisionCashRewardAdd(int cents) {
  OLD_Cash += cents;
  StorePegIncome();
}

void TumbloRRCtrl::CollisionRewardReport() {
  if (OLD_Golds == 0 && OLD_Cash == 0) return;
  // In one frame, so that after a kill the income is either still pending or in its report.
  Keep({.type = TumbloConfig::REWARD_REPORT_TYPE_Collision,
        .tokenIncome = std::exchange(OLD_Golds, 0),
        .cashIncome = std::exchange(OLD_Cash, 0)});
  Prefs::DeleteKey(kUnreportedTokens);
  Prefs::DeleteKey(kUnreportedCash);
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
  Instance().Keep(action);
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
  Instance().Keep(SubscriptionReward(tokens, cents));
}

void TumbloRRCtrl::PurchaseGrantReport(int tokens, int cents) {
  Request<>(kPath, TumbloReportRewardBody{.action = SubscriptionReward(tokens, cents)}).SendUntilAnswered();
}

void TumbloRRCtrl::BuyThemeCostReport(const GameGoldState& cost, Request<>::Done callback) {
  TumbloReportRewardData action = Blank(TumbloConfig::REWARD_REPORT_TYPE_BuyTheme);
  action.cost = cost;
  Request<>(kPath, TumbloReportRewardBody{.action = action}).Send(std::move(callback));
}

}  // namespace tumblo
