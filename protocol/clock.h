// The server's clock: the reply of "/index/appTime".
#pragma once

#include "protocol/game_message.h"

namespace tumblo {

struct ServerDateTime {
  RECORD;
  FIELD(OptionalText, formatDate);
  FIELD(std::int64_t, timestamp);      // milliseconds
  FIELD(OptionalText, today);          // "yyyy-MM-dd"
  FIELD(std::int64_t, todayLeftTime);  // milliseconds
  FIELD(Nullable<GameMessage>, message);
};
using ServerDateTimeBack = Reply<ServerDateTime>;

}  // namespace tumblo
