// One group of tasks, and the progress that the player makes on them between two lists from the server.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "protocol/tasks.h"

namespace tumblo {

// What counts towards a task.
struct TaskTypes {
  static constexpr char ad[] = "ad";
  static constexpr char level[] = "level";
};

inline bool CanClaim(const TaskData& task) { return !task.received && task.currentNum >= task.targetNum; }

class TaskCtrl {
 public:
  // Hears of a task that can be claimed, and whether the server says so or only the local count.
  Callback<bool, const TaskData&> TaskComplete;

  // Progress is counted in `tasks` itself, which has to stay until the next call. Of two tasks of one type, the later
  // one counts.
  void InitData(std::vector<TaskData>& tasks);
  void RefreshData(const std::string& taskType, int changeCount);

 private:
  void CheckComplete(bool isServerData, const TaskData& task) const;

  std::map<std::string, TaskData*> TasksDic;
};

}  // namespace tumblo
