// The last versus data, and whoever is waiting for the next.
#pragma once

#include <vector>

#include "framework/core/singleton.h"
#include "online/http/request.h"
#include "protocol/versus.h"

namespace tumblo {

class VSHallMsgCtrl : public Singleton<VSHallMsgCtrl> {
 public:
  using DataCall = Callback<const VSBaseData&>;

  // What no versus screen can do without.
  static bool IsComplete(const VSBaseData& data) { return data.selfInfo && data.questionData; }

  // A request that fails is not repeated; `dataCall` then waits for the next good reply.
  void RefreshServerData(DataCall dataCall = {});
  // Reports the claim of the win box. Data asked for before it is out of date, and is asked for again.
  void ClaimBox(const TaskData& box);
  // These two pass the change on to the hall.
  void RefreshBaseData(const VSBaseData& newData, bool refreshVSPlayer);
  void SetVSPlayer(const AgainstUserInfo& vsPlayer);
  const Nullable<VSBaseData>& GetData() const { return VSHallData; }

 private:
  void OnBaseData(const Outcome<VSBaseData>& outcome);
  void DoCall();

  Nullable<VSBaseData> VSHallData;
  std::vector<DataCall> DataBackCalls;
  bool isRefreshing = false;
  int claims_ = 0;
  int claims_when_asked_ = 0;
};

}  // namespace tumblo
