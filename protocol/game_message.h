// A message that the server broadcasts with the clock's poll.
#pragma once

#include "protocol/record.h"

namespace tumblo {

struct GameMessage {
  RECORD;
  FIELD(OptionalText, type);
  FIELD(OptionalText, mid);
  FIELD(OptionalText, title);
  FIELD(OptionalText, body);
  FIELD(OptionalText, url);
};

}  // namespace tumblo
