/*
 * Lays a month out as a grid of pooled cells and routes day records to them. InitPrefab must come
 * first, since it gives the parent node and the month flag that CreateCalendar passes to the
 * cells. Records find their cell through a map keyed by date, which CreateCalendar rebuilds, and a
 * record without a cell is dropped.
 */
#include "wordgame/challenge/calendar_manager.h"

#include <fmt/format.h>

#include <chrono>

namespace tumblo {

int CalendarManager::GetMouthDays(int year, int mouth) {
  return static_cast<int>(unsigned{(std::chrono::year(year) / mouth / std::chrono::last).day()});
}

int CalendarManager::GetDayOfWeek(int year, int mouth, int day) {
  return static_cast<int>(std::chrono::weekday(std::chrono::year(year) / mouth / day).iso_encoding());
}

void CalendarManager::InitPrefab(Ref<Node> panel, bool thisMonth) {
  ISThisMonth = thisMonth;
  itemParent = panel->Child("MonthPar");
  SetVisible(thisMonth);
}

int CalendarManager::CreateCalendar(int year, int month, int todayday) {
  for (const Ref<CalendarItem>& cell : std::exchange(allCalendarItems, {})) cell->Remove();
  DailyCalendars.clear();

  const int days = GetMouthDays(year, month);
  // Sunday's 7 becomes 0, so the offset is the number of blanks before the 1st.
  const int offset = GetDayOfWeek(year, month, 1) % ONE_WEEK_DAYS;
  // Rounds up to whole weeks: 31 days after 6 blanks give 43 / 7 = 6 rows.
  const int rows = (days + offset + ONE_WEEK_DAYS - 1) / ONE_WEEK_DAYS;
  for (int i = 0; i < rows * ONE_WEEK_DAYS; ++i) {
    // With an offset of 3, index 0 gives -2, a blank, and index 3 gives day 1.
    const int day = i - offset + 1;
    const bool is_day = day >= 1 && day <= days;
    const Ref<CalendarItem> cell = allCalendarItems.emplace_back(CalendarItem::Take());
    const Vec2 place(ITEMSIZE * (i % ONE_WEEK_DAYS), -ITEMSIZE * (i / ONE_WEEK_DAYS));
    cell->InitUI(itemParent, place, is_day, day, ISThisMonth, todayday);
    // The cell takes the listener as it is now, so OnCalendarChange has to be set before the month
    // is laid out.
    cell->ClickCall = OnCalendarChange;
    if (is_day) DailyCalendars[fmt::format("{}-{:02}-{:02}", year, month, day)] = cell;
  }
  return rows;
}

void CalendarManager::InitChallengeData(const std::vector<OneDailyChallengeData>& days, int today,
                                        std::string_view todayStr) {
  for (const OneDailyChallengeData& day : days) {
    if (const Ref<CalendarItem> cell = CellOf(day)) cell->InitServerData(day, today, todayStr);
  }
}

void CalendarManager::InitChallengeData(const std::vector<OneDailyChallengeData>& days) {
  for (const OneDailyChallengeData& day : days) RefreshDayChallenge(day);
}

void CalendarManager::RefreshDayChallenge(const OneDailyChallengeData& day) {
  if (const Ref<CalendarItem> cell = CellOf(day)) cell->RefreshData(day);
}

Ref<CalendarItem> CalendarManager::CellOf(const OneDailyChallengeData& day) const {
  const auto found = DailyCalendars.find(day.today);
  return found == DailyCalendars.end() ? Ref<CalendarItem>() : found->second;
}

}  // namespace tumblo
