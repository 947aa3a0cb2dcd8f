// Analytics events, and the batch in which they go to "/event/report".
#pragma once

#include "protocol/common.h"

namespace tumblo {

// Repeats the fields of CommonParam except accessToken, so an event holds its own values whatever
// the batch's commonParam says. The field names are the JSON keys, and the order here is the order
// in which they are written.
struct ZorvelEvent {
  RECORD;
  FIELD(std::int64_t, userTimestamp);
  FIELD(std::int64_t, serverTimestamp);
  FIELD(OptionalText, eventType);
  FIELD(OptionalText, today);
  FIELD(OptionalText, name);
  FIELD(std::int64_t, incomeNumber);
  FIELD(OptionalText, incomeUnit);
  FIELD(std::int64_t, costNumber);
  FIELD(OptionalText, costUnit);
  FIELD(bool, doubled);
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
  FIELD(OptionalText, appName);
  FIELD(OptionalText, dataObject);
  FIELD(OptionalText, placementId);
  FIELD(OptionalText, createDate);
  FIELD(int, day);
  // Goes out as whatever JSON value it holds, nested and unquoted, while CommonParam's conversion
  // is a text. Left unset, it is written as null.
  FIELD(Json, conversion);
  FIELD(Json, abtestStrategy);
};

struct EventBody {
  RECORD;
  FIELD(CommonParam, commonParam);
  // With no events this is still written, as [].
  FIELD(std::vector<ZorvelEvent>, events);
};

}  // namespace tumblo
