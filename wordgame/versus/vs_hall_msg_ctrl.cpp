#include "wordgame/versus/vs_hall_msg_ctrl.h"

#include "wordgame/player/player_info_manager.h"
#include "wordgame/versus/vs_hall.h"

namespace tumblo {

void VSHallMsgCtrl::RefreshServerData(DataCall dataCall) {
  if (dataCall) DataBackCalls.push_back(std::move(dataCall));
  if (std::exchange(isRefreshing, true)) return;
  claims_when_asked_ = claims_;
  Request<VSBaseData>("/against/baseData").Needs(IsComplete).Send({this, &VSHallMsgCtrl::OnBaseData});
}

void VSHallMsgCtrl::ClaimBox(const TaskData& box) {
  ++claims_;
  PlayerInfoManager::Instance().RewardReport(box);
}

void VSHallMsgCtrl::OnBaseData(const Outcome<VSBaseData>& outcome) {
  isRefreshing = false;
  if (!outcome.Ok()) return;
  // Sent before the claim, it would offer the box again.
  if (claims_when_asked_ != claims_) return RefreshServerData();
  RefreshBaseData(outcome.data, true);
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
  for (const DataCall& call : std::exchange(DataBackCalls, {})) call(*VSHallData);
}

}  // namespace tumblo
