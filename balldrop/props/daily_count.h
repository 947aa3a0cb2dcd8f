// How often something has been done in the present server day, kept in the settings store.
#pragma once

#include "engine/io/prefs.h"
#include "online/clock/server_now_time.h"

namespace tumblo {

struct DailyCount {
  const char* day_key;
  const char* count_key;

  int Used() const {
    return Prefs::GetString(day_key) == ServerNowTime::Instance().GetToday() ? Prefs::GetInt(count_key) : 0;
  }
  int Left(int limit) const { return std::max(limit - Used(), 0); }
  void Add() const {
    Prefs::SetInt(count_key, Used() + 1);
    Prefs::SetString(day_key, ServerNowTime::Instance().GetToday());
  }
};

}  // namespace tumblo
