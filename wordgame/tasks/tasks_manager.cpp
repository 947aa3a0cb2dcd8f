/*
 * Keeps the player's task lists in step with the server. InitData stores each list, passes it by
 * ClaimWatch, and gives it to two TaskCtrls that count local progress in it. What they find
 * claimable comes to OnTaskComplete, which asks the server again after a local finding and puts up
 * the notice for a confirmed one.
 */
#include "wordgame/tasks/tasks_manager.h"

#include "framework/timing/game_util.h"
#include "wordgame/home/navigation.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/tasks/complete_task.h"
#include "wordgame/tasks/daily_task.h"

namespace tumblo {
namespace {

constexpr float kLongestFetchPause = 4;
// Lets the level's end play out, and the server take in the report, before the notice comes.
constexpr float kConfirmAfterSeconds = 10;

}  // namespace

void TasksManager::OnCreate() { daily_.TaskComplete = common_.TaskComplete = {this, &TasksManager::OnTaskComplete}; }

void TasksManager::GetServerNowTasks() {
  if (std::exchange(loading_, true)) return;
  claims_.Asked();
  Request<AllTaskDatas>("/task/gameTasks")
      .BackOff(kLongestFetchPause)
      .SendUntilAccepted({this, &TasksManager::InitData});
}

void TasksManager::Claim(const TaskData& task, Action call) {
  claims_.Claimed(task);
  PlayerInfoManager::Instance().RewardReport(task, std::move(call));
}

void TasksManager::InitData(const Outcome<AllTaskDatas>& outcome) {
  // Cleared first, since ClaimWatch may ask for another list, and that request would be dropped
  // while loading_ is set.
  loading_ = false;
  allTasks = outcome.data;
  // Comes before the counters look at the lists, so that a task whose claim still waits is not
  // announced again.
  claims_.Take({allTasks->dailyTasks, allTasks->routineTasks}, {this, &TasksManager::GetServerNowTasks});
  daily_.InitData(allTasks->dailyTasks);
  common_.InitData(allTasks->routineTasks);
  if (const Ref<DailyTask> screen = FindScreen<DailyTask>()) screen->SetData(*allTasks, true, true);
}

void TasksManager::RefreshData(const std::string& taskType, int changeCount) {
  daily_.RefreshData(taskType, changeCount);
  common_.RefreshData(taskType, changeCount);
}

void TasksManager::OnTaskComplete(bool isServerData, const TaskData& task) {
  if (!isServerData) {
    GameUtil::Delay(kConfirmAfterSeconds, {this, &TasksManager::GetServerNowTasks});
    return;
  }
  const Ref<Navigation> bar = FindScreen<Navigation>();
  (bar ? bar : ShowScreen<Navigation>())->SetTaskCompleteState(true);
  if (!IsScreenShowing<DailyTask>()) ShowScreen<CompleteTask>()->SetData(task);
  // Comes after the bar's mark is set: a task screen that is showing clears it again in SetData.
  if (const Ref<DailyTask> screen = FindScreen<DailyTask>()) screen->SetData(*allTasks, true, true);
}

}  // namespace tumblo
