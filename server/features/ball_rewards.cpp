// What the ball-drop game reports as won and spent, and its daily reward. Balls and props are the app's to count.
#include "server/core/api.h"
#include "server/core/game_content.h"
#include "server/features/features.h"
#include "server/features/fruits.h"
#include "server/features/purchases.h"

namespace tumblo::server {
namespace {

// The day is noted now because the report may come after midnight, and must not use up the next day's reward.
void OfferDailyReward(Call& call, BaseData& data) {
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

PlayerInfo Report(Call& call, const TumbloReportRewardBody& body) {
  const TumbloReportRewardData& action = body.action;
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
  api.Tables("CREATE TABLE IF NOT EXISTS daily_rewards (uid INTEGER PRIMARY KEY, offered TEXT, claimed TEXT)");
  api.Post("/reward/report", Report);
  api.OnStartData(OfferDailyReward);
}

}  // namespace tumblo::server
