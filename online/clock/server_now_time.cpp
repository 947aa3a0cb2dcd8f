/*
 * Keeps the server's last answer together with the device time at which it came, and works out the
 * present time and day from the two. A poll and GetToday both end in GetServerTime, which lets one
 * request run at a time; OnServerTime stores a good answer and shows its message. The month and
 * day getters build on GetToday, so they follow the server's day, and any of them may send a
 * request once that day has run out.
 */
#include "online/clock/server_now_time.h"

#include <array>
#include <chrono>

#include "engine/core/clock.h"
#include "framework/core/saturate.h"
#include "framework/text/split.h"
#include "framework/timing/game_util.h"
#include "online/online_game.h"

namespace tumblo {
namespace {

namespace chrono = std::chrono;

constexpr float kPollSeconds = 60;
constexpr char kBroadcastType[] = "1";
constexpr char splitTime = '-';

constexpr std::array<std::string_view, 12> MonthEnglish = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                           "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::array<std::string_view, 12> MonthLowerEnglish = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Keeps both table lookups in bounds: 12 gives 11, while 0 and 13 give 0.
int MonthIndex(int month) { return month >= 1 && month <= 12 ? month - 1 : 0; }

// Index 0 is the year, 1 the month and 2 the day. A missing part gives 0, which is no valid month
// or day, so DayAfter rejects the date.
int DayPart(std::string_view day, std::size_t index) {
  const std::vector<std::string_view> parts = Split(day, splitTime);
  return index < parts.size() ? LeadingNumber(parts[index]) : 0;
}

std::string DayText(chrono::year_month_day date) {
  return fmt::format("{:04}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

std::string DeviceDay() {
  // The offset is added before rounding down to days, so the cut falls at local midnight: 23:30
  // UTC with an offset of one hour becomes 00:30 and counts as the next day.
  const chrono::sys_time<chrono::milliseconds> local(
      chrono::milliseconds(WallClock::UtcMillis() + WallClock::LocalOffsetMillis()));
  return DayText(chrono::floor<chrono::days>(local));
}

// What is no date has no next day, and stays as it is until the server says more.
std::string DayAfter(const std::string& day) {
  // The step goes through a count of days, so month ends and leap years come out right: 2024-02-28
  // gives 2024-02-29, and 2024-12-31 gives 2025-01-01. A date such as 2023-02-30 is not ok and
  // comes back unchanged.
  const auto date = chrono::year(DayPart(day, 0)) / DayPart(day, 1) / DayPart(day, 2);
  return date.ok() ? DayText(chrono::sys_days(date) + chrono::days(1)) : day;
}

bool TellsTheTime(const ServerDateTime& time) { return time.timestamp > 0 && !time.today.IsEmpty(); }

}  // namespace

void ServerNowTime::SetServerTime(const ServerDateTime& serverDateTime) {
  serverTime = serverDateTime;
  // Each later reading is measured from this moment, so it has to be renewed with every answer
  // that is stored.
  local_receiveServerTime = WallClock::UtcMillis();
}

void ServerNowTime::ServerTimeRepeat() {
  if (GameUtil::IsServerTimeRepeatInvoking()) return;
  GameUtil::ServerTimeRepeatInvoke(0, kPollSeconds, {this, &ServerNowTime::GetServerTime});
}

void ServerNowTime::GetServerTime() {
  // The flag is set by the same call that tests it, and stays set until OnServerTime runs.
  if (std::exchange(GETING_Now, true)) return;
  Request<ServerDateTime>("/index/appTime").Needs(TellsTheTime).Send({this, &ServerNowTime::OnServerTime});
}

void ServerNowTime::OnServerTime(const Outcome<ServerDateTime>& outcome) {
  // Cleared before the outcome is looked at, so that a failed request does not block the next
  // poll.
  GETING_Now = false;
  if (!outcome.Ok()) return;
  SetServerTime(outcome.data);
  // The server repeats a message with every poll, so each id is shown once.
  const Nullable<GameMessage>& message = outcome.data.message;
  // The insert stands last in the chain, so an id is remembered only when its message is about to
  // be shown.
  if (message && message->type == kBroadcastType && hasShowTipMsg.insert(message->mid).second) {
    OnlineGame::Current().ShowServerMessage(*message);
  }
}

std::int64_t ServerNowTime::GetNowTimeSpanTotalMilliseconds() const {
  return std::abs(WallClock::UtcMillis() - local_receiveServerTime);
}

std::int64_t ServerNowTime::GetTimeStamp() const {
  return serverTime ? SaturatedSum64(serverTime->timestamp, GetNowTimeSpanTotalMilliseconds()) : GetLocalTimeStamp();
}

std::int64_t ServerNowTime::GetLocalTimeStamp() { return WallClock::UtcMillis(); }

std::string ServerNowTime::GetToday() {
  if (!serverTime) return DeviceDay();
  // With 3,600,000 ms left at the last answer, the stored day holds for the first hour and gives
  // way when exactly that much has passed.
  if (GetNowTimeSpanTotalMilliseconds() < serverTime->todayLeftTime) return serverTime->today;
  GetServerTime();
  // The answer to the request comes by callback, so the next day is worked out here for the time
  // being. It goes one day ahead at most, however long the server stays silent.
  return DayAfter(serverTime->today);
}

void ServerNowTime::GetToday(std::string& month, std::string& day) {
  const std::string today = GetToday();
  // The parts are views into the string, so it must stay in a named local for as long as they are
  // read.
  const std::vector<std::string_view> parts = Split(today, splitTime);
  const bool whole = parts.size() >= 3;
  month = GetUperMonthEnglish(whole ? LeadingNumber(parts[1]) : 1);
  day = whole ? parts[2] : "01";
}

void ServerNowTime::GetToday(int& year, int& month, int& day) {
  std::string today = GetToday();
  // The replacement has all three parts, so the numbers set below stay a real date.
  if (Split(today, splitTime).size() < 3) today = "2020-01-01";
  year = DayPart(today, 0);
  month = GetMonth(today);
  day = GetDay(today);
}

std::string ServerNowTime::GetThisMonth() {
  const std::string today = GetToday();
  const std::vector<std::string_view> parts = Split(today, splitTime);
  if (parts.size() < 2) return "1970-01";
  return fmt::format("{}-{}", parts[0], PlayZone::KeepTimeDefult(GetMonth(today)));
}

std::string ServerNowTime::GetBeforeMonth() {
  const std::string today = GetToday();
  const std::vector<std::string_view> parts = Split(today, splitTime);
  if (parts.size() < 2) return "1970-01";
  // January goes back to December of the year before: 2024-01-15 gives 2023-12.
  if (GetMonth(today) == 1) return fmt::format("{}-12", LeadingNumber(parts[0]) - 1);
  return fmt::format("{}-{}", parts[0], PlayZone::KeepTimeDefult(GetMonth(today) - 1));
}

int ServerNowTime::GetMonth(std::string_view day) { return DayPart(day, 1); }

int ServerNowTime::GetDay(std::string_view day) { return DayPart(day, 2); }

std::string_view ServerNowTime::GetLowerMonthEnglish(int month) { return MonthLowerEnglish[MonthIndex(month)]; }

std::string_view ServerNowTime::GetUperMonthEnglish(int month) { return MonthEnglish[MonthIndex(month)]; }

std::string ServerNowTime::GetLeftTime(int& hours, int& minutes, float& seconds) const {
  const std::int64_t left =
      serverTime ? SaturatedSum64(serverTime->todayLeftTime, -GetNowTimeSpanTotalMilliseconds()) : 0;
  return GetLeftTime(left, hours, minutes, seconds);
}

std::string ServerNowTime::GetLeftTime(std::int64_t todayLeftTime, int& hours, int& minutes, float& seconds) {
  // Parts of a second are dropped here, so the seconds come out whole: 5,025,900 ms is 5025 s,
  // which makes 1 hour, 23 minutes and 45 seconds.
  const std::int64_t left = todayLeftTime / 1000;
  hours = Saturate(left / 3600);
  minutes = static_cast<int>(left % 3600 / 60);
  seconds = static_cast<float>(left % 60);
  return fmt::format("{}.00{}.00{:.2f}", hours, minutes, seconds);
}

}  // namespace tumblo
