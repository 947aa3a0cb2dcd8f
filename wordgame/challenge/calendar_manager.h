// One month of the challenge calendar, in weeks from Sunday to Saturday.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "wordgame/challenge/calendar_item.h"

namespace tumblo {

class CalendarManager {
 public:
  static constexpr int ONE_WEEK_DAYS = 7;
  static constexpr int ITEMSIZE = 144;

  CalendarItem::Listener OnCalendarChange;

  static int GetMouthDays(int year, int mouth);
  // Monday is 1 and Sunday 7.
  static int GetDayOfWeek(int year, int mouth, int day);

  void InitPrefab(Ref<Node> panel, bool thisMonth);
  // Takes the place of the month that was laid out before. Returns the number of rows.
  int CreateCalendar(int year, int month, int todayday);
  void SetVisible(bool visible) { itemParent->SetActive(visible); }

  // For this month, and for the one before.
  void InitChallengeData(const std::vector<OneDailyChallengeData>& days, int today, std::string_view todayStr);
  void InitChallengeData(const std::vector<OneDailyChallengeData>& days);
  void RefreshDayChallenge(const OneDailyChallengeData& day);

 private:
  // Empty for a day of another month.
  Ref<CalendarItem> CellOf(const OneDailyChallengeData& day) const;

  bool ISThisMonth = false;
  std::vector<Ref<CalendarItem>> allCalendarItems;
  // By "yyyy-MM-dd".
  std::map<std::string, Ref<CalendarItem>> DailyCalendars;
  Ref<Node> itemParent;
};

}  // namespace tumblo
