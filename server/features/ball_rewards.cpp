// What the ball-drop game reports as won and spent, and its daily reward. Balls and props are the app's to count.
#include "server/core/api.h"
#include "server/core/game_content.h"
#include "server/features/features.h"
#include "server/features/fruits.h"
#include "server/features/purchases.h"

namespace tumblo::server {
namespace {

constexpr std::size_t kLongestReportId = 100;

// The day is noted now because the report may come after midnight, and must not use up the next day's reward. A
// reward claimed today is not offered again: the app notes the day too, but a loss of its settings can take that back.
void OfferDailyReward(Call& call, BaseData& data) {
  if (call.db.Value<std::string>("SELECT claimed FROM daily_rewards WHERE uid = ?", call.player.uid) ==
      call.now.Day()) {
    return;
  }
  call.db.Run("INSERT INTO daily_rewards VALUES (?, ?, '') ON CONFLICT DO UPDATE SET offered = excluded.offered",
              call.player.uid, call.now.Day());
  data.dailyReward = ProductData{
      .skuId = "daily_reward", .title = "Daily Reward", .rewardData = ToJson(call.content.ball_drop.daily_reward)};
}

bool ClaimDailyReward(Call& call, std::int64_t tokens, std::int64_t cash) {
  const ProduceReward& reward = call.content.ball_drop.daily_reward;
  if (tokens != reward.token || cash != reward.cash ||
      call.db.Run("UPDATE daily_rewards SET claimed = offered WHERE uid = ? AND claimed <> offered", call.player.uid) ==
          0) {
    return false;
  }
  call.Earn(kToken, tokens);
  call.Earn(kCash, cash);
  return true;
}

void CreditWinnings(Call& call, const TumbloReportRewardData& action) {
  call.Earn(kToken, action.tokenIncome);
  call.Earn(kCash, action.cashIncome);
  if (action.fruitIncome && action.fruitIncome->number != 0) GiveFruit(call, *action.fruitIncome);
}

// Whether the report is heard for the first time. The app sends a report again when it has not heard the reply, also
// after a restart; such a report is counted once. One that the player's start data have included since is refused, so
// that the app, which added what it was still waiting for to the wallet of those data, takes it out again.
bool IsNewReport(Call& call, const OptionalText& id) {
  if (id.IsEmpty()) return true;
  RequireWellFormed(id.Str().size() <= kLongestReportId);
  const auto shown = call.db.Value<bool>("SELECT in_start_data FROM reward_reports WHERE uid = ? AND id = ?",
                                         call.player.uid, id.Str());
  if (!shown) {
    call.db.Run("INSERT INTO reward_reports VALUES (?, ?, 0)", call.player.uid, id.Str());
    return true;
  }
  if (*shown) throw Refusal("This report was counted before the game started.", Refusal::Code::Repeated);
  return false;
}

void CountReportsIn(Call& call, BaseData&) {
  call.db.Run("UPDATE reward_reports SET in_start_data = 1 WHERE uid = ? AND NOT in_start_data", call.player.uid);
}

PlayerInfo Report(Call& call, const TumbloReportRewardBody& body) {
  const TumbloReportRewardData& action = body.action;
  if (!IsNewReport(call, action.reportId)) return call.DescribePlayer();
  if (action.type == "collision" || action.type == "bottle" || action.type == "slot") {
    CreditWinnings(call, action);
  } else if (action.type == "buyball" || action.type == "buytool") {
    call.player.Deduct(action.cost.OrDefault());
  } else if (action.type == "buyTheme") {
    // The theme or skin is asked for next, and is charged as it is granted: a failure in between costs nothing.
    call.player.RequireFunds(action.cost.OrDefault());
  } else {
    RequireWellFormed(action.type == "subscription");
    if (!AcknowledgeListedOrders(call, action.tokenIncome, action.cashIncome) &&
        !ClaimDailyReward(call, action.tokenIncome, action.cashIncome)) {
      throw Refusal("There is no such reward to collect.");
    }
  }
  return call.DescribePlayer();
}

}  // namespace

void AddBallRewards(Api& api) {
  api.Tables(R"(
    CREATE TABLE IF NOT EXISTS daily_rewards (uid INTEGER PRIMARY KEY, offered TEXT, claimed TEXT);
    CREATE TABLE IF NOT EXISTS reward_reports (uid INTEGER, id TEXT, in_start_data INTEGER, PRIMARY KEY (uid, id)))");
  api.Post("/reward/report", Report);
  api.OnStartData(OfferDailyReward);
  api.OnStartData(CountReportsIn);
}

}  // namespace tumblo::server
