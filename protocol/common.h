// What every request carries, and the amount that prices and rewards are given in.
#pragma once

#include "protocol/record.h"

namespace tumblo {

struct CommonParam {
  RECORD;
  FIELD(int, uid);
  FIELD(OptionalText, appVersion);
  FIELD(OptionalText, platform);
  FIELD(OptionalText, country);
  FIELD(OptionalText, language);
  FIELD(OptionalText, requestId);
  FIELD(OptionalText, deviceId);
  FIELD(OptionalText, sign);
  FIELD(OptionalText, accessType);
  FIELD(OptionalText, phone);
  FIELD(OptionalText, system);
  FIELD(OptionalText, accessToken);
  FIELD(OptionalText, conversion);
};

// The whole body of a request that has nothing else to say.
struct Common {
  RECORD;
  FIELD(CommonParam, commonParam);
};

struct GameGoldState {
  RECORD;
  FIELD(int, number);  // cash is counted in cents
  FIELD(OptionalText, unit);
};

}  // namespace tumblo
