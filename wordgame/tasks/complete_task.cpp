/*
 * Shows a claimable task for five seconds, which OnUpdate counts down from the value that SetData
 * puts in lastTime. A tap opens the task screen and moves the navigation bar to its task entry.
 */
#include "wordgame/tasks/complete_task.h"

#include "engine/core/clock.h"
#include "engine/graphics/text.h"
#include "wordgame/home/navigation.h"
#include "wordgame/tasks/daily_task.h"
#include "wordgame/tasks/tasks_manager.h"

namespace tumblo {

void CompleteTask::OnCreate() {
  layer = Layer::ChessPopLayer;
  OnClick("Bg", {this, &CompleteTask::ClickThis});
}

void CompleteTask::SetData(const TaskData& task) {
  Child<Text>("taskcount")->SetText(fmt::format("{0}/{1}", task.targetNum, task.targetNum));
  Child<Text>("describe")
      ->SetText(task.taskType == TaskTypes::level
                    ? fmt::format("Complete <color=green>{0}</color> Level", task.targetNum)
                    : fmt::format("Watch <color=green>{0}</color> Ad", task.currentNum));
  lastTime = AutoFalse;
}

void CompleteTask::OnUpdate() {
  lastTime -= Time::Delta();
  if (lastTime <= 0) HideScreen<CompleteTask>();
}

void CompleteTask::ClickThis() {
  ShowScreen<DailyTask>()->SetData(*TasksManager::Instance().GetAllTasks(), false, false);
  // A negative time makes the next OnUpdate hide the notice, the same way out as when the five
  // seconds run down.
  lastTime = -1;
  FindScreen<Navigation>()->ChangeNavigation(Navigation::NavigationState::TASK);
}

}  // namespace tumblo
