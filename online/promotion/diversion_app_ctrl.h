// The promotion service's list of other apps, which both games show.
#pragma once

#include "engine/core/callback.h"
#include "framework/core/singleton.h"
#include "protocol/promotion.h"

namespace tumblo {

class DiversionAppCtrl : public Singleton<DiversionAppCtrl> {
 public:
  // After each fetch that succeeds.
  Action LoadSuccess;

  // One fetch at a time, and none is repeated.
  void GetServerData();
  // Absent until a fetch has succeeded.
  const Nullable<DiversionData>& GetData() const { return diversionData; }

 private:
  Nullable<DiversionData> diversionData;
  bool isGeting = false;
};

// Whether it is a list of apps, and not the one app at `appUrl`.
inline bool IsAppList(const DiversionData& data) { return data.type == 2; }

}  // namespace tumblo
