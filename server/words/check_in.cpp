// The daily check-in. Its rewards go round in a cycle, which a missed day starts again.
#include "server/core/api.h"
#include "server/core/game_content.h"
#include "server/features/features.h"
#include "server/words/word_rewards.h"

namespace tumblo::server {
namespace {

constexpr const char* kCheckIn = "check_in";

struct Streak {
  std::string last_day;
  int days = 0;
};

Streak StreakOf(Call& call) {
  const auto row = call.db.Row<std::string, int>("SELECT day, streak FROM check_ins WHERE uid = ?", call.player.uid);
  if (!row) return {};
  const auto& [day, days] = *row;
  const bool unbroken = day >= (call.now + -std::chrono::days(1)).Day();
  return {day, unbroken ? days : 0};
}

GameGoldState IncomeOn(Call& call, int day_of_streak) {
  const std::vector<OneDayData>& rewards = call.content.word_progress.check_in_rewards;
  RequireDue(!rewards.empty() && day_of_streak > 0);
  const OneDayData& reward = rewards[(day_of_streak - 1) % rewards.size()];
  return {reward.number, reward.unit};
}

CheckInData State(Call& call) {
  const Streak streak = StreakOf(call);
  std::vector<OneDayData> rules = call.content.word_progress.check_in_rewards;
  const int cycle = static_cast<int>(rules.size());
  rules.insert(rules.begin(), {0, kToken});  // the app counts the days from 1
  return {.checkInRewardRules = rules,
          .continueCheckInDays = streak.days,
          .lastCheckInDay = streak.last_day,
          .milestoneEnd = cycle,
          .milestoneStart = 1,
          .missCheckIn = streak.days == 0 && !streak.last_day.empty(),
          .today = call.now.Day()};
}

// The app claims the reward afterwards. It sends a check-in again until it hears an answer, so one whose reply was
// lost comes twice: until the day's reward is claimed, a repeat gets that reward again and the streak stays.
DoCheckInBackData CheckIn(Call& call, const CheckInBody&) {
  const std::string today = call.now.Day();
  Streak streak = StreakOf(call);
  const bool repeat = streak.last_day == today && !IsClaimed(call, kCheckIn, today);
  if (streak.last_day >= today && !repeat) throw Refusal("You have checked in today already.");
  if (!repeat) {
    call.db.Run("REPLACE INTO check_ins VALUES (?, ?, ?)", call.player.uid, today, ++streak.days);
  }
  return {.checkInData = State(call),
          .reward = DoCheckInReward{.cost = {0, kToken},
                                    .income = IncomeOn(call, streak.days),
                                    .name = today,
                                    .timestamp = call.now.Timestamp(),
                                    .today = today,
                                    .type = kCheckIn},
          .userBaseInfo = call.DescribePlayer()};
}

void CheckCheckInClaim(Call& call, const RewardAction& claim) {
  const Streak streak = StreakOf(call);
  RequireDue(claim.name.Str() == streak.last_day);
  RequireIncome(claim, IncomeOn(call, streak.days));
  MarkClaimed(call, kCheckIn, streak.last_day);
}

}  // namespace

void AddCheckIn(Api& api) {
  api.Tables("CREATE TABLE IF NOT EXISTS check_ins (uid INTEGER PRIMARY KEY, day TEXT, streak INTEGER)");
  api.Post("/account/doCheckIn", CheckIn);
  api.OnClaim(kCheckIn, CheckCheckInClaim);
  api.OnStartData([](Call& call, BaseData& data) { data.checkInData = State(call); });
}

}  // namespace tumblo::server
