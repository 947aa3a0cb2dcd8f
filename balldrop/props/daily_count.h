// How often something has been done in the present server day, kept in the settings store.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/io/prefs.h"
#include "online/clock/server_now_time.h"

namespace tumblo {

struct DailyCount {
  const char* day_key;
  const char* count_key;

  // A damaged store may hold any number, and one more must still fit.
  int Used() const {
    if (Prefs::GetString(day_key) != ServerNowTime::Instance().GetToday()) return 0;
    return std::clamp(Prefs::GetInt(count_key), 0, INT32_MAX - 1);
  }
  int Left(int limit) const { return std::max(limit - Used(), 0); }
  void Add() const {
    Prefs::SetInt(count_key, Used() + 1);
    Prefs::SetString(day_key, ServerNowTime::Instance().GetToday());
  }
};

}  // namespace tumblo
