/*
 * Keeps the latest versus data, passes changes on to the hall if it exists, and answers those who
 * asked for data. Replies go through a ClaimWatch before they are stored, so that a box with a
 * waiting claim is not offered again.
 */
#include "wordgame/versus/vs_hall_msg_ctrl.h"

#include "wordgame/player/player_info_manager.h"
#include "wordgame/versus/vs_hall.h"

namespace tumblo {
namespace {

// The span points into `data`, so changes made through it land there.
std::span<TaskData> BoxOf(VSBaseData& data) {
  return data.milesReword ? std::span(&*data.milesReword, 1) : std::span<TaskData>();
}

}  // namespace

void VSHallMsgCtrl::RefreshServerData(DataCall dataCall) {
  // Queued before the check, so that a caller who comes during a request shares its reply.
  if (dataCall) DataBackCalls.push_back(std::move(dataCall));
  if (std::exchange(isRefreshing, true)) return;
  claims_.Asked();
  Request<VSBaseData>("/against/baseData").Needs(IsComplete).Send({this, &VSHallMsgCtrl::OnBaseData});
}

void VSHallMsgCtrl::ClaimBox(const TaskData& box) {
  // Noted before the report goes out, so no answer can come first.
  claims_.Claimed(box);
  PlayerInfoManager::Instance().RewardReport(box);
}

void VSHallMsgCtrl::TakeReported(VSBaseData data) {
  ClaimWatch().Take({BoxOf(data)}, {this, &VSHallMsgCtrl::AskAgain});
  RefreshBaseData(data, true);
}

void VSHallMsgCtrl::OnBaseData(const Outcome<VSBaseData>& outcome) {
  isRefreshing = false;
  if (!outcome.Ok()) return;
  VSBaseData data = outcome.data;
  claims_.Take({BoxOf(data)}, {this, &VSHallMsgCtrl::AskAgain});
  RefreshBaseData(data, true);
  DoCall();
}

void VSHallMsgCtrl::RefreshBaseData(const VSBaseData& newData, bool refreshVSPlayer) {
  VSHallData = newData;
  if (const Ref<VSHall> hall = FindScreen<VSHall>()) hall->SetData(newData, refreshVSPlayer);
}

void VSHallMsgCtrl::SetVSPlayer(const AgainstUserInfo& vsPlayer) {
  if (VSHallData) VSHallData->opponentInfo = vsPlayer;
  if (const Ref<VSHall> hall = FindScreen<VSHall>()) hall->RefreshVSPlayer(vsPlayer);
}

void VSHallMsgCtrl::DoCall() {
  // The list is emptied first, since a callback may ask for data again and add to it.
  for (const DataCall& call : std::exchange(DataBackCalls, {})) call(*VSHallData);
}

}  // namespace tumblo
