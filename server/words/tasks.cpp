// The tasks. Daily ones start afresh with the day. Lasting ones count for ever, and each is followed by a harder one.
#include "server/words/tasks.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/core/api.h"
#include "server/core/game_content.h"
#include "server/features/features.h"
#include "server/words/word_rewards.h"

namespace tumblo::server {
namespace {

constexpr const char* kDaily = "daily_task";
constexpr const char* kLasting = "common_task";
constexpr const char* kAllDays = "";

// Adds one to two rows for the type: today's, and the kAllDays row that lasting tasks read. Rows
// of other days are deleted first, so a player keeps at most two rows per type. With 2 levels
// today and 40 in all, the next makes them 3 and 41.
void Count(Call& call, const char* task_type) {
  const std::string today = call.now.Day();
  call.db.Run("DELETE FROM task_counts WHERE uid = ? AND day NOT IN (?, ?)", call.player.uid, today, kAllDays);
  for (const std::string_view day : {std::string_view(today), std::string_view(kAllDays)}) {
    call.db.Run("INSERT INTO task_counts VALUES (?, ?, ?, 1) ON CONFLICT DO UPDATE SET count = count + 1",
                call.player.uid, day, task_type);
  }
}

// The day is part of a daily key, so the same task can be claimed again tomorrow. A lasting key is
// the name alone, which allows one claim ever.
std::string ClaimKey(const TaskData& task) {
  return task.type == kDaily ? fmt::format("{} {}", task.today, task.name) : task.name.Str();
}

TaskData AsItStands(Call& call, TaskData task, const char* group) {
  const std::string day = group == std::string_view(kDaily) ? call.now.Day() : kAllDays;
  const auto count = call.db.Value<int>("SELECT count FROM task_counts WHERE uid = ? AND day = ? AND type = ?",
                                        call.player.uid, day, task.taskType.Str());
  // ClaimKey reads the type, the name and the day, so these are set before IsClaimed is asked.
  task.type = group;
  task.name = fmt::format("{} {}", task.taskType, task.targetNum);
  task.today = call.now.Day();
  task.timestamp = call.now.Timestamp();
  task.cost = {0, task.income.unit};
  // Capped for display: 7 levels towards a target of 5 show as 5.
  task.currentNum = std::min(count.value_or(0), task.targetNum);
  task.received = IsClaimed(call, group, ClaimKey(task));
  return task;
}

// One task of each type: the first that is not claimed, or else the last.
std::vector<TaskData> OnOffer(Call& call, const std::vector<TaskData>& rules, const char* group) {
  std::vector<TaskData> tasks;
  for (const TaskData& rule : rules) {
    const auto earlier = std::ranges::find(tasks, rule.taskType, &TaskData::taskType);
    if (earlier == tasks.end()) {
      tasks.push_back(AsItStands(call, rule, group));
    } else if (earlier->received) {
      *earlier = AsItStands(call, rule, group);
    }
  }
  return tasks;
}

AllTaskDatas ListTasks(Call& call, const Common&) {
  const WordProgressContent& content = call.content.word_progress;
  return {.timestamp = call.now.Timestamp(),
          .today = call.now.Day(),
          .todayLeftTime = call.now.MillisecondsLeftInDay(),
          .dailyTasks = OnOffer(call, content.daily_tasks, kDaily),
          .routineTasks = OnOffer(call, content.lasting_tasks, kLasting)};
}

// The list is built again from the stored counts, so a claim has to name a task that is on offer
// now. MarkClaimed comes last: a claim for the wrong income leaves no mark, and a last task that
// is still listed after its claim is refused there.
void CheckTaskClaim(Call& call, const RewardAction& claim) {
  const AllTaskDatas all = ListTasks(call, {});
  const std::vector<TaskData>& tasks = claim.type == kDaily ? all.dailyTasks : all.routineTasks;
  const auto task = std::ranges::find(tasks, claim.name, &TaskData::name);
  RequireDue(task != tasks.end() && task->currentNum >= task->targetNum);
  RequireIncome(claim, task->income);
  MarkClaimed(call, claim.type, ClaimKey(*task));
}

}  // namespace

void CountLevelForTasks(Call& call) { Count(call, "level"); }

void CountEventForTasks(Call& call, std::string_view event_type) {
  if (event_type == "Lexora_SeeRewardAds" || event_type == "Lexora_SeeInterstitialAds") Count(call, "ad");
}

void AddTasks(Api& api) {
  api.Tables(R"(
    CREATE TABLE IF NOT EXISTS task_counts (
      uid INTEGER, day TEXT, type TEXT, count INTEGER, PRIMARY KEY (uid, day, type)))");
  api.Post("/task/gameTasks", ListTasks);
  api.OnClaim(kDaily, CheckTaskClaim);
  api.OnClaim(kLasting, CheckTaskClaim);
}

}  // namespace tumblo::server
