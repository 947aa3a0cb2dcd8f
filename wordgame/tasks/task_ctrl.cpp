/*
 * Maps each task type to a task in the caller's list, adds local progress to it, and calls
 * TaskComplete for a task that CanClaim accepts, both on a new list and after a count.
 */
#include "wordgame/tasks/task_ctrl.h"

#include "framework/core/looper.h"

namespace tumblo {

void TaskCtrl::InitData(std::vector<TaskData>& tasks) {
  // The pointers lead into the former list, so none may stay.
  TasksDic.clear();
  for (TaskData& task : tasks) {
    TasksDic[task.taskType] = &task;
    CheckComplete(true, task);
  }
}

void TaskCtrl::RefreshData(const std::string& taskType, int changeCount) {
  const auto found = TasksDic.find(taskType);
  if (found == TasksDic.end()) return;
  found->second->currentNum += changeCount;
  CheckComplete(false, *found->second);
}

void TaskCtrl::CheckComplete(bool isServerData, const TaskData& task) const {
  if (!CanClaim(task)) return;
  TaskComplete(isServerData, task);
  Looper::Log("{0}_{1}-->Complete", task.type, task.taskType);
}

}  // namespace tumblo
