// The last versus data, and whoever is waiting for the next.
#pragma once

#include <vector>

#include "framework/core/singleton.h"
#include "online/http/request.h"
#include "protocol/versus.h"
#include "wordgame/player/player_info_manager.h"

namespace tumblo {

class VSHallMsgCtrl : public Singleton<VSHallMsgCtrl> {
 public:
  using DataCall = Callback<const VSBaseData&>;

  // What no versus screen can do without.
  static bool IsComplete(const VSBaseData& data) { return data.selfInfo && data.questionData; }

  // A request that fails is not repeated; `dataCall` then waits for the next good reply.
  void RefreshServerData(DataCall dataCall = {});
  // Reports the claim of the win box. Data asked for before it is answered, here or by an earlier run, shows the box
  // as claimed, and is asked for again once that claim no longer waits.
  void ClaimBox(const TaskData& box);
  // Takes the data of a match's report. The report went out before any claim that still waits, so while a claim of
  // its box waits the data offers that box still: it shows as claimed, and the data is asked for anew once the claim
  // is answered.
  void TakeReported(VSBaseData data);
  // These two pass the change on to the hall.
  void RefreshBaseData(const VSBaseData& newData, bool refreshVSPlayer);
  void SetVSPlayer(const AgainstUserInfo& vsPlayer);
  const Nullable<VSBaseData>& GetData() const { return VSHallData; }

 private:
  void OnBaseData(const Outcome<VSBaseData>& outcome);
  void AskAgain() { RefreshServerData(); }
  void DoCall();

  Nullable<VSBaseData> VSHallData;
  std::vector<DataCall> DataBackCalls;
  bool isRefreshing = false;
  ClaimWatch claims_;
};

}  // namespace tumblo
