/*
 * Fills a pooled row with one task and turns a tap on its reward button into a claim. SetData
 * copies the task and draws it; GetTaskReward later marks the row as claimed and hands the copy to
 * CompleteCall, which the row's user has to set.
 */
#include "wordgame/tasks/task_item.h"

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "framework/config/play_zone.h"
#include "framework/resources/pool_manager.h"
#include "online/events/log_event_manager.h"
#include "wordgame/common/progress_share.h"
#include "wordgame/tasks/task_ctrl.h"

namespace tumblo {
namespace {

void ShowReward(const Node& button, const GameGoldState& reward) {
  const std::string& unit = reward.unit;
  if (unit != "token" && unit != "cash" && unit != "tips") return;
  button.Child("gold")->SetActive(unit == "token");
  button.Child("diamond")->SetActive(unit == "cash");
  button.Child("tip")->SetActive(unit == "tips");
  const std::string amount = unit == "cash" ? PlayZone::KeepTwoNumber(reward.number) : std::to_string(reward.number);
  button.Child<Text>("rewardnumber")->SetText("+" + amount);
}

}  // namespace

Ref<TaskItem> TaskItem::Take() {
  PoolManager::Instance().Define<TaskItem>(ItemStyle::TaskItem);
  return PoolManager::Instance().GetPrefab<TaskItem>(ItemStyle::TaskItem, "TaskItem");
}

void TaskItem::OnCreate(Ref<Node> instance) {
  defultBtn = instance->Child("defult");
  rewardBtn = instance->OnClick("rewardbtn", {this, &TaskItem::GetTaskReward});
}

void TaskItem::SetData(const TaskData& task, Ref<Node> parent, Vec2 position) {
  // The row keeps its own copy, because the list it came from can be replaced while the row is on
  // show.
  task_ = task;
  mPrefab->SetParent(parent);
  mPrefab->SetPosition(position);
  mPrefab->Child<Text>("describe")->SetText(task.title);
  mPrefab->Child<Image>("process")->SetFillAmount(ProgressShare(task.currentNum, task.targetNum));
  mPrefab->Child<Text>("taskcount")->SetText(fmt::format("{0}/{1}", task.currentNum, task.targetNum));
  // Both buttons get the reward, since either may be the one that shows.
  ShowReward(*defultBtn, task.income);
  ShowReward(*rewardBtn, task.income);
  ShowButtons(CanClaim(task), task.received);
}

// A claimable task shows the reward button, an unfinished one the plain button, and a claimed one
// the plain button with its mark.
void TaskItem::ShowButtons(bool can_claim, bool claimed) {
  rewardBtn->SetActive(can_claim);
  defultBtn->SetActive(!can_claim);
  defultBtn->Child("claimed")->SetActive(claimed);
}

void TaskItem::GetTaskReward() {
  LogEventManager::Instance().UIActionEvent(LogEventType::Home_Click_Rank, task_.taskType);
  // The button goes before the claim is passed on, so a second tap cannot send it again while the
  // server's answer is out.
  ShowButtons(false, true);
  CompleteCall(mPrefab->Child("btncontrol/flyStart"), task_);
}

void TaskItem::Remove() { PoolManager::Instance().RecoveryPrefab(ItemStyle::TaskItem, this); }

}  // namespace tumblo
