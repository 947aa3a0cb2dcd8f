// Tells the analytics what the player's wallet is worth, when the server says so.
#pragma once

#include "online/events/log_event_manager.h"
#include "online/http/request.h"
#include "protocol/account.h"

namespace tumblo {

struct UserWorthManager {
  static void GetUserWorth() {
    Request<UserWorthData>("/account/worth").Send([](const Outcome<UserWorthData>& outcome) {
      if (outcome.Ok() && outcome.data.needReport) LogEventManager::Instance().AddUserWorthEvent(outcome.data.worth);
    });
  }
};

}  // namespace tumblo
