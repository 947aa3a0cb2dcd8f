/*
 * Dresses a pooled node as one calendar cell, draws its lock and its stars, and reports taps.
 * InitUI lays the cell out without a record, InitServerData or RefreshData brings the record
 * later, and a tap runs ClickThis, which hands the month flag and the record to ClickCall. The
 * selected cell is shared by both months, so it has to be cleared before cells go back to the
 * pool.
 */
#include "wordgame/challenge/calendar_item.h"

#include "engine/graphics/text.h"
#include "engine/ui/button.h"
#include "framework/resources/pool_manager.h"
#include "online/events/log_event_manager.h"

namespace tumblo {

Ref<CalendarItem> CalendarItem::Take() {
  PoolManager::Instance().Define<CalendarItem>(ItemStyle::CalendarItem);
  return PoolManager::Instance().GetPrefab<CalendarItem>(ItemStyle::CalendarItem, "CalendarItem");
}

void CalendarItem::ClearSelection() {
  if (const Ref<CalendarItem> selected = std::exchange(SELECT_ITEM, {})) selected->SetSelecetShow(false);
}

void CalendarItem::OnCreate(Ref<Node> instance) {
  instance->Get<Button>()->clicked.Add({this, &CalendarItem::ClickThis});
}

void CalendarItem::InitUI(Ref<Node> parent, Vec2 posion, bool enable, int today, bool thisMonth, int todayday) {
  mPrefab->SetParent(parent);
  mPrefab->SetPosition(posion);
  mPrefab->SetScale(1);
  day = today;
  isThisMonth = thisMonth;
  // The cell may have been a day of another month.
  challengeData = {};
  SetSelecetShow(false);
  mPrefab->Child("canenable")->SetActive(!enable);
  for (const char* number : {"today", "selecttoday"}) {
    mPrefab->Child<Text>(number)->SetText(enable ? std::to_string(day) : "");
  }
  enable ? SetTodayDay(todayday) : SetOpen(false);
}

// With today the 10th, cell 10 is open and cell 11 closed. A cell of the other month is open
// whatever its day.
void CalendarItem::SetTodayDay(int todayDay) { SetOpen(!isThisMonth || day <= todayDay); }

void CalendarItem::SetOpen(bool open) {
  mPrefab->Get<Button>()->SetEnabled(open);
  mPrefab->Child("defult")->SetActive(open);
  mPrefab->Child("pass")->SetActive(open);
  // A closed cell, or one without a record yet, shows no stars.
  SetStars(open && challengeData ? challengeData->star : 0);
}

void CalendarItem::SetStars(int star) {
  const Ref<Node> passStar = mPrefab->Child("pass");
  for (int k = 0; k < MAXSTAR; ++k) passStar->ChildAt(k)->SetActive(k < star);
  mPrefab->Child("allpass")->SetActive(star >= MAXSTAR);
}

void CalendarItem::InitServerData(const OneDailyChallengeData& data, int today, std::string_view todayStr) {
  challengeData = data;
  SetTodayDay(today);
  if (data.today.Str() == todayStr) ClickThis();
}

void CalendarItem::RefreshData(const OneDailyChallengeData& data) {
  challengeData = data;
  SetStars(data.star);
}

void CalendarItem::ClickThis() {
  // A second tap on the selected cell reports nothing, so a caller that wants the listener to hear
  // again must clear the selection first.
  if (SELECT_ITEM == Ref<CalendarItem>(this)) return;
  if (challengeData) {
    LogEventManager::Instance().UIActionEvent(LogEventType::DailyChallenge_Click_CalendarItem, challengeData->today);
  }
  ClearSelection();
  SELECT_ITEM = this;
  SetSelecetShow(true);
  ClickCall(isThisMonth, challengeData);
}

void CalendarItem::Remove() { PoolManager::Instance().RecoveryPrefab(ItemStyle::CalendarItem, this); }

}  // namespace tumblo
