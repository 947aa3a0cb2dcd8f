// A cell of the challenge calendar: a day with its stars, or a blank before the 1st or after the last.
#pragma once

#include <string_view>

#include "framework/resources/base_loader.h"
#include "protocol/challenge.h"

namespace tumblo {

class CalendarItem : public PooledItem {
 public:
  static constexpr int MAXSTAR = 3;

  // Hears whether the day is of this month, and its record if the server sent one.
  using Listener = Callback<bool, const Nullable<OneDailyChallengeData>&>;
  Listener ClickCall;

  // From the pool.
  static Ref<CalendarItem> Take();
  static void ClearSelection();

  // `today` is the cell's day of the month, and `todayday` the current one. Without `enable` it is a blank.
  void InitUI(Ref<Node> parent, Vec2 posion, bool enable, int today, bool isThisMonth, int todayday);
  // The days still to come are closed.
  void SetTodayDay(int todayDay);
  // For a cell of this month. Today's selects itself.
  void InitServerData(const OneDailyChallengeData& data, int today, std::string_view todayStr);
  void RefreshData(const OneDailyChallengeData& data);
  void Remove();

 private:
  void OnCreate(Ref<Node> instance) override;
  void SetOpen(bool open);
  void SetStars(int star);
  void ClickThis();
  void SetSelecetShow(bool shown) { mPrefab->Child("select")->SetActive(shown); }

  // One for both months.
  static inline Ref<CalendarItem> SELECT_ITEM;

  bool isThisMonth = false;
  int day = 0;
  Nullable<OneDailyChallengeData> challengeData;
};

}  // namespace tumblo
