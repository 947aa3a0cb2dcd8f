// Fetches and applies the game data: amounts, odds, and the next bucket rewards and props.
#pragma once

#include "framework/core/singleton.h"
#include "online/http/request.h"
#include "protocol/ball_drop.h"

namespace tumblo {

class TumbloBConfigCtrl : public Singleton<TumbloBConfigCtrl> {
 public:
  // The board listens here for the rewards and props that it is to append to its queues.
  Signal<const TumbloBaseData&> applied;

  // Asks for more, unless a request is in flight. After a failure, the next queue that runs low asks again.
  void RefershServerConfig();
  // Makes the data TumbloConfig::TumbloServerConfig, with defaults for counts and times that cannot work.
  void SetBaseServerConfig(TumbloBaseData data);

 private:
  void OnGameData(const Outcome<TumbloConfigData>& outcome);

  bool IsGeting = false;
};

}  // namespace tumblo
