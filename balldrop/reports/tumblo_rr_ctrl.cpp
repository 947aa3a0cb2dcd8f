#include "balldrop/reports/tumblo_rr_ctrl.h"

#include <charconv>
#include <optional>

#include "balldrop/config/tumblo_config.h"
#include "balldrop/pools/fruit_sprite_aggregate.h"
#include "balldrop/slots/slot_prizes.h"
#include "balldrop/wallet/tumblo_assets_ctrl.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "framework/core/saturate.h"
#include "online/clock/server_now_time.h"

namespace tumblo {
namespace {

constexpr char kPath[] = "/reward/report";
// The peg income gathered and not yet reported.
constexpr char kUnreportedTokens[] = "unreportedtokens";
constexpr char kUnreportedCash[] = "unreportedcash";
// Where an earlier version kept the series of its reports' names and the last number in it.
constexpr char kOldReportSeries[] = "reportseries";
constexpr char kOldReportNumber[] = "reportnumber";
// The last series that names reports, in a file of its own beside the settings store.
constexpr char kSeriesFile[] = "report-series";
// The server's answer to a report that it has counted before.
constexpr int kRepeated = 409;
// The server refuses more than these in one report, of an amount and of a fruit.
constexpr std::int64_t kMostOfAnAmount = 100'000'000;
constexpr int kMostFruits = 1'000'000;

// A report as it is kept, without the common parameters.
struct KeptReport {
  RECORD;
  FIELD(TumbloReportRewardData, action);
};

// A name is given to one body only, whatever the settings store loses: a series is new for every run, and its
// numbers are counted in memory. The series is the server's time as the run first applies its start data, made later
// than the last one noted in its own file, which is on disk before any report of the new series can go out: what
// sets the store back in time (a journal cut short, a damaged line, a power cut's lost tail) leaves it be, and a run on
// simulated time, whose clock goes back to the start of a killed run, still names apart from that run.
struct ReportNames {
  std::int64_t series = 0;
  int last_number = 0;
};

std::optional<ReportNames> report_names;

std::int64_t LastSeries() {
  std::int64_t last = 0;
  if (const std::optional<std::string> noted = Files::Read(Files::DataFolder() / kSeriesFile)) {
    last = FromJson<std::int64_t>(*noted).value_or(0);
  }
  // An earlier version's series, which its reports that still wait are named by.
  if (Prefs::HasKey(kOldReportSeries)) {
    const std::string old = Prefs::GetString(kOldReportSeries);
    std::int64_t old_series = 0;
    std::from_chars(old.data(), old.data() + old.size(), old_series, 16);
    last = std::max(last, old_series);
  }
  return last;
}

void BeginReportSeries() {
  if (report_names) return;
  const std::int64_t series = std::max(ServerNowTime::Instance().GetTimeStamp(), LastSeries() + 1);
  if (!Files::Write(Files::DataFolder() / kSeriesFile, ToJson(series))) {
    Log::Warning("The series of report names cannot be noted; a loss of settings could bring it back");
  }
  report_names = ReportNames{.series = series};
  Prefs::DeleteKey(kOldReportSeries);
  Prefs::DeleteKey(kOldReportNumber);
}

std::string NextReportId() {
  BeginReportSeries();
  return fmt::format("{:x}-{}", report_names->series, ++report_names->last_number);
}

// What the report adds to the tokens and cash.
std::int64_t CentsOf(const TumbloReportRewardData& action) {
  const bool paid_in_cash = action.cost && action.cost->unit == TumbloConfig::COMMON_REWARD_Cash;
  return action.cashIncome - (paid_in_cash ? action.cost->number : 0);
}

bool HasFruit(const TumbloReportRewardData& action) { return action.fruitIncome && action.fruitIncome->number != 0; }

// The server adds what the reports of pegs, buckets and spins carry, whatever their type, so one report of two of them
// leaves it holding what both would. It takes a cost away, and pays the daily reward only when it is exactly what was
// offered: those stay apart. A report of the pegs carries neither cost nor fruit, so it only takes in its own kind.
bool MergeAlike(const OptionalText& earlier, const OptionalText& later) {
  const auto of_a_win = [](const OptionalText& type) {
    return type.Str() == TumbloConfig::REWARD_REPORT_TYPE_InBottle ||
           type.Str() == TumbloConfig::REWARD_REPORT_TYPE_Slot;
  };
  const auto of_the_pegs = [](const OptionalText& type) {
    return type.Str() == TumbloConfig::REWARD_REPORT_TYPE_Collision;
  };
  return (of_a_win(earlier) && of_a_win(later)) || (of_the_pegs(earlier) && of_the_pegs(later));
}

// So that the sum is one that the server takes, as it takes each.
bool AddUp(std::int64_t& sum, std::int64_t more, std::int64_t most) {
  if (sum < 0 || more < 0 || sum + more > most) return false;
  sum += more;
  return true;
}

// The later report taken into the earlier one, where the server would then hold the same; nothing elsewhere. A report
// carries one kind of fruit, so what waits is about one report for each kind won.
std::optional<TumbloReportRewardData> Merged(const TumbloReportRewardData& earlier,
                                             const TumbloReportRewardData& later) {
  if (!MergeAlike(earlier.type, later.type)) return std::nullopt;
  if (HasFruit(earlier) && HasFruit(later) && earlier.fruitIncome->unit != later.fruitIncome->unit) return std::nullopt;
  TumbloReportRewardData merged = earlier;
  std::int64_t fruits = HasFruit(earlier) ? earlier.fruitIncome->number : 0;
  if (!AddUp(merged.tokenIncome, later.tokenIncome, kMostOfAnAmount) ||
      !AddUp(merged.cashIncome, later.cashIncome, kMostOfAnAmount) ||
      !AddUp(merged.ballIncome, later.ballIncome, kMostOfAnAmount) ||
      !AddUp(fruits, HasFruit(later) ? later.fruitIncome->number : 0, kMostFruits)) {
    return std::nullopt;
  }
  if (HasFruit(later)) {
    merged.fruitIncome = GameGoldState{.number = static_cast<int>(fruits), .unit = later.fruitIncome->unit};
  }
  return merged;
}

Request<> ReportOf(const TumbloReportRewardData& action) { return {kPath, TumbloReportRewardBody{.action = action}}; }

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

// What waits stays little however long the server is away: a report that has not gone out takes in those that come
// after it, and goes out under its own name. Income only comes earlier so, which no later cost can mind.
void TumbloRRCtrl::Keep(const TumbloReportRewardData& action) {
  for (Unanswered& waiting : unanswered) {
    std::optional<TumbloReportRewardData> merged = Merged(waiting.action, action);
    if (merged && reports.Amend(waiting.report, ReportOf(*merged))) {
      waiting.action = std::move(*merged);
      return;
    }
  }
  TumbloReportRewardData named = action;
  named.reportId = NextReportId();
  const KeptRequests::Handle report = reports.Send(ReportOf(named));
  unanswered.push_back({report, std::move(named), false});
}

void TumbloRRCtrl::Start() {
  if (!std::exchange(started, true)) reports.OnAnswer<>(kPath, {this, &TumbloRRCtrl::OnAnswer});
  unanswered.clear();
  for (KeptRequests::Kept<KeptReport>& report : reports.WaitingWithHandles<KeptReport>(kPath)) {
    unanswered.push_back({report.handle, std::move(report.body.action), true});
  }
  reports.Start();
}

// The wallet shows what the server holds, with what still waits for its answer. A report that the server refuses is
// not the server's, so what it added is taken back; so is one that an earlier run sent and whose reply the kill took,
// as the start data hold it already and the wallet counted it twice (a repeat, which the server counted, is refused
// only then).
void TumbloRRCtrl::OnAnswer(const Outcome<>& outcome) {
  if (unanswered.empty()) return;
  const Unanswered answered = std::move(unanswered.front());
  unanswered.pop_front();
  if (!outcome.Refused() || (outcome.code == kRepeated && !answered.counted_in)) return;
  if (outcome.code != kRepeated)
    Log::Warning("A report of {} is refused: {}", answered.action.type.Str(), outcome.message);
  const TumbloReportRewardData& action = answered.action;
  TumbloAssetsCtrl& wallet = TumbloAssetsCtrl::Instance();
  wallet.AssetsChanges(TumbloConfig::COMMON_REWARD_Token, Saturate(action.tokenIncome), false);
  wallet.AssetsChanges(TumbloConfig::COMMON_REWARD_Cash, Saturate(CentsOf(action)), false);
  if (HasFruit(action)) {
    wallet.AssetsChanges(TumbloAssetsCtrl::GetClientFruitTypesIndex(action.fruitIncome->unit),
                         action.fruitIncome->number, false);
  }
}

void TumbloRRCtrl::Init() {
  BeginReportSeries();
  // What this run gathered is in the store as well, so the store alone says what is pending.
  OLD_Golds = std::max(Prefs::GetInt(kUnreportedTokens), 0);
  OLD_Cash = std::max(Prefs::GetInt(kUnreportedCash), 0);
  CollisionRewardReport();
}

void TumbloRRCtrl::AddUnanswered(PlayerInfo& player) const {
  UserFruitData::Counts fruits = player.fruitData.ToCounts();
  for (const KeptReport& report : reports.Waiting<KeptReport>(kPath)) {
    const TumbloReportRewardData& action = report.action;
    player.token = SaturatedSum(player.token, action.tokenIncome);
    player.cash = SaturatedSum(player.cash, CentsOf(action));
    if (HasFruit(action)) {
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
