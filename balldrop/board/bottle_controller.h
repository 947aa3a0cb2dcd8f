// The row of buckets, and the one queue of rewards from which they are all refilled.
#pragma once

#include <vector>

#include "balldrop/board/bottle.h"
#include "balldrop/board/server_queue.h"

namespace tumblo {

class BottleController : public Component {
 public:
  Callback<const BottleRewardData&> GetBottleReward;

  void InitCtrl();
  // Appends the rewards. Buckets that have run dry take theirs at once; with `nowShow`, all do.
  void SetBaseConfigData(const TumbloBaseData& baseData, bool nowShow);
  // Takes up where the last scene's buckets left off.
  void OnThemeChangeShow();

 private:
  void OnDestroy() override;
  void RefreshBottleReward(int index);
  void BottleRewardGet(int bottleIndex, BottleRewardData rewardData);

  std::vector<Ref<Bottle>> bottles;
  ServerQueue<BottleRewardData> queue_;
};

}  // namespace tumblo
