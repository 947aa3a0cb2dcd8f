// The server's clock and calendar day, which every once-a-day rule follows. Until the server has told the time, the
// device's stands in.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "framework/core/saturate.h"
#include "framework/core/singleton.h"
#include "online/http/request.h"
#include "protocol/clock.h"

namespace tumblo {

class ServerNowTime : public Singleton<ServerNowTime> {
 public:
  void SetServerTime(const ServerDateTime& serverDateTime);
  // Starts the poll, once: now and every minute.
  void ServerTimeRepeat();
  // Asks the server, unless it is being asked.
  void GetServerTime();

  // Since the server last told the time. A clock that was set back counts as time passed.
  std::int64_t GetNowTimeSpanTotalMilliseconds() const;
  // Milliseconds since 1970.
  std::int64_t GetTimeStamp() const;
  static std::int64_t GetLocalTimeStamp();
  // Whole seconds since 1970, as the settings store keeps them.
  int GetSeconds() const { return Saturate(GetTimeStamp() / 1000); }

  // "yyyy-MM-dd". Once the day has run out it is the next one, and the server is asked.
  std::string GetToday();
  // "JAN" and "07".
  void GetToday(std::string& month, std::string& day);
  void GetToday(int& year, int& month, int& day);
  // "yyyy-MM".
  std::string GetThisMonth();
  std::string GetBeforeMonth();
  // Of a "yyyy-MM-dd"; 0 when that part is missing.
  static int GetMonth(std::string_view day);
  static int GetDay(std::string_view day);
  // "Jan" and "JAN", which also stand for any number that is no month.
  static std::string_view GetLowerMonthEnglish(int month);
  static std::string_view GetUperMonthEnglish(int month);

  // What is left of the server's day, or of that many milliseconds.
  std::string GetLeftTime(int& hours, int& minutes, float& seconds) const;
  static std::string GetLeftTime(std::int64_t todayLeftTime, int& hours, int& minutes, float& seconds);

 private:
  void OnServerTime(const Outcome<ServerDateTime>& outcome);

  std::optional<ServerDateTime> serverTime;
  std::int64_t local_receiveServerTime = 0;
  bool GETING_Now = false;
  std::set<std::string> hasShowTipMsg;
};

}  // namespace tumblo
