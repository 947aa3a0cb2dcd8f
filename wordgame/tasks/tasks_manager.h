// The player's tasks: fetches the list, counts play towards it, and announces what can be claimed.
#pragma once

#include "framework/core/singleton.h"
#include "online/http/request.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/tasks/task_ctrl.h"

namespace tumblo {

class TasksManager : public Singleton<TasksManager> {
 public:
  static constexpr char DAILY_TASK[] = "daily_task";
  static constexpr char COMMON_TASK[] = "common_task";

  // Asks until the server answers; nothing happens while it is being asked.
  void GetServerNowTasks();
  // By one of TaskTypes. What is counted before the first list is left to the server.
  void RefreshData(const std::string& taskType, int changeCount);
  // Reports the claim of a task; `call` runs once the server has paid. A list asked for before it is answered, here
  // or by an earlier run, shows the task as claimed, and is asked for again once that claim no longer waits.
  void Claim(const TaskData& task, Action call);
  const Nullable<AllTaskDatas>& GetAllTasks() const { return allTasks; }

 private:
  void OnCreate() override;
  void InitData(const Outcome<AllTaskDatas>& outcome);
  void OnTaskComplete(bool isServerData, const TaskData& task);

  bool loading_ = false;
  ClaimWatch claims_;
  Nullable<AllTaskDatas> allTasks;
  TaskCtrl daily_;
  TaskCtrl common_;
};

}  // namespace tumblo
