// The promotion service's list of other apps. It is not enciphered, and has an envelope of its own.
#pragma once

#include "protocol/record.h"

namespace tumblo {

struct OneAppData {
  RECORD;
  FIELD(OptionalText, title);
  FIELD(OptionalText, desc);
  FIELD(OptionalText, iconUrl);
  FIELD(OptionalText, buttonName);
  FIELD(OptionalText, appUrl);
};

struct DiversionData {
  RECORD;
  FIELD(int, type);         // 2 is the list in data; any other is the one app at appUrl
  FIELD(int, dispalyType);  // 1 shows iconUrl on the promotion button
  FIELD(OptionalText, iconUrl);
  FIELD(OptionalText, jsonData);
  FIELD(OptionalText, appUrl);
  FIELD(std::vector<OneAppData>, data);
};

struct DiversionBcakData {
  RECORD;
  FIELD(int, resultCode);  // 200 is success
  FIELD(OptionalText, msg);
  FIELD(Nullable<DiversionData>, content);
};

}  // namespace tumblo
