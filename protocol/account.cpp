#include "protocol/account.h"

namespace tumblo {

// The counts are the record's first fields, in the order of the fruits.

UserFruitData::Counts UserFruitData::ToCounts() const {
  Counts counts{};
  int kind = 0;
  ForEachField(*this, [&](const char*, int count) {
    if (kind < kKinds) counts[kind++] = count;
  });
  return counts;
}

UserFruitData UserFruitData::FromCounts(const Counts& counts, int uid) {
  UserFruitData fruits{.uid = uid};
  int kind = 0;
  ForEachField(fruits, [&](const char*, int& count) {
    if (kind < kKinds) count = counts[kind++];
  });
  return fruits;
}

}  // namespace tumblo
