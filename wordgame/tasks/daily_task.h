// The task screen: today's tasks, the lasting ones below them, and the time that is left of the day.
#pragma once

#include <vector>

#include "framework/screens/ui_service.h"
#include "wordgame/common/top_bar.h"
#include "wordgame/tasks/task_item.h"

namespace tumblo {

class DailyTask : public UIService::UI {
 public:
  // With `serverData` the list has just arrived, and its own time left is the one to count down.
  void SetData(const AllTaskDatas& tasks, bool serverData, bool reDrawUI);

 private:
  void OnCreate() override;
  void OnShow(bool shown) override;
  void OnUpdate() override;
  void OnApplicationFocus(bool focused) override;

  void SetViewUI(const AllTaskDatas& tasks);
  void AddRows(const std::vector<TaskData>& tasks, int first_y);
  void DoCompleteTask(Ref<Node> flyStart, const TaskData& task);
  void StartTimeDown(std::optional<std::int64_t> milliseconds = {});
  void ShowTimeLeft();
  void ClickBack();

  TopBar top_bar_;
  std::vector<Ref<TaskItem>> rows_;
  int seconds_left_ = 0;
  // Since the day's time ran out.
  int seconds_over_ = 0;
  float towards_next_second_ = 0;
};

}  // namespace tumblo
