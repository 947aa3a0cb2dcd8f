// Progress towards a reward: the daily tasks, and the milestones of the challenge and of versus play.
#pragma once

#include "protocol/common.h"

namespace tumblo {

struct TaskData {
  RECORD;
  FIELD(GameGoldState, cost);
  FIELD(int, currentNum);
  FIELD(bool, received);
  FIELD(GameGoldState, income);
  FIELD(OptionalText, name);
  FIELD(int, targetNum);
  FIELD(OptionalText, taskType);  // what counts: "ad" or "level"
  FIELD(std::int64_t, timestamp);
  FIELD(OptionalText, title);
  FIELD(OptionalText, today);
  FIELD(OptionalText, type);  // "daily_task" or "common_task"
};

// "/task/gameTasks"
struct AllTaskDatas {
  RECORD;
  FIELD(std::int64_t, timestamp);
  FIELD(OptionalText, today);
  FIELD(std::int64_t, todayLeftTime);
  FIELD(std::vector<TaskData>, dailyTasks);
  FIELD(std::vector<TaskData>, routineTasks);
};
using TaskDataBack = Reply<AllTaskDatas>;

}  // namespace tumblo
