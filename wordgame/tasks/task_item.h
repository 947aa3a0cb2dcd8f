// A row of the task screen: what to do, how far it has come, and its reward.
#pragma once

#include "engine/scene/node.h"
#include "framework/resources/base_loader.h"
#include "protocol/tasks.h"

namespace tumblo {

class TaskItem : public PooledItem {
 public:
  // Hears of a claim, with the point at which its coins start.
  Callback<Ref<Node>, const TaskData&> CompleteCall;

  // From the pool.
  static Ref<TaskItem> Take();

  void SetData(const TaskData& task, Ref<Node> parent, Vec2 position);
  void Remove();

 private:
  void OnCreate(Ref<Node> instance) override;
  void ShowButtons(bool can_claim, bool claimed);
  void GetTaskReward();

  Ref<Node> defultBtn;
  Ref<Node> rewardBtn;
  TaskData task_;
};

}  // namespace tumblo
