// The notice that a task can be claimed. It appears over any screen, and goes away by itself.
#pragma once

#include "framework/screens/ui_service.h"
#include "protocol/tasks.h"

namespace tumblo {

class CompleteTask : public UIService::UI {
 public:
  void SetData(const TaskData& task);

 private:
  static constexpr float AutoFalse = 5;

  void OnCreate() override;
  void OnUpdate() override;
  void ClickThis();

  float lastTime = AutoFalse;
};

}  // namespace tumblo
