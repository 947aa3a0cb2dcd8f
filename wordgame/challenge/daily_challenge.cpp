/*
 * Runs the calendar screen: two months side by side on a pager, the month's and the day's progress
 * below, and one play button that follows the selection. Open lays the calendars out for the
 * server's day and then applies the stored records or asks for them; records that arrive later
 * enter through the same Init methods. A tapped cell comes back through CalendarChange, which
 * notes the selection that the buttons and ClickPlayChallenge work from. Layout has to come before
 * records, because a record is applied to cells that exist.
 */
#include "wordgame/challenge/daily_challenge.h"

#include "framework/config/game_config.h"
#include "framework/core/saturate.h"
#include "framework/text/split.h"
#include "framework/timing/game_util.h"
#include "online/clock/server_now_time.h"
#include "online/events/log_event_manager.h"
#include "wordgame/challenge/d_challenge_manager.h"
#include "wordgame/challenge/how_challenge.h"
#include "wordgame/common/notch.h"
#include "wordgame/common/routes.h"
#include "wordgame/offers/double_manager.h"
#include "wordgame/play/main_game.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/rewards/add_text_number.h"
#include "wordgame/rewards/fly_gold.h"
#include "wordgame/word_zone.h"

namespace tumblo {
namespace {

// The resting positions, given to the pager in page order: the month before is page 0 and this
// month page 1. kThisMonthPage has to agree with that order.
constexpr float BMonthPOSX = 0;
constexpr float TMonthPOSX = -1070;
constexpr int kThisMonthPage = 1;

constexpr int MAX_Rows = 5;
constexpr Vec2 defultBGPos{0, -439};
constexpr Vec2 MoreMaxRowsBGPos{0, -510};
constexpr float kSixthRowDrop = 70;

// The tokens, or the whole cents, that a text of the top bar shows.
int ShownAmount(std::string text) {
  // Without its point, "12.34" reads as 1234, so cash is added up in whole numbers.
  std::erase(text, '.');
  return LeadingNumber(text);
}

}  // namespace

void DailyChallenge::Open() {
  ServerNowTime& clock = ServerNowTime::Instance();
  DChallengeManager& records = DChallengeManager::Instance();
  const Ref<DailyChallenge> screen = ShowScreen<DailyChallenge>();
  int year, month, day;
  clock.GetToday(year, month, day);
  screen->InitChallengeUI(year, month, day);

  const Nullable<DailyChallengeData>& before = records.GetData(false);
  // When InitChallengeUI has just asked for this record, the manager's loading flag turns this
  // second request into nothing.
  before ? screen->InitBMonthChallengeData(*before) : records.LoadData(false);
  const Nullable<DailyChallengeData>& current = records.GetData(true);
  // A stored record of an earlier day is not shown but fetched again, as its idea of today is out
  // of date.
  current && current->today == clock.GetToday() ? screen->InitChallengeData(*current) : records.LoadData(true);
}

void DailyChallenge::OnCreate() {
  layer = Layer::ChessUILayer;
  top_bar_.Bind(Child("Top"), LogEventType::DailyChallenge_Click_DiamondCash, LogEventType::DailyChallenge_Click_Token);
  OnClick("Top/back", [] {
    ReturnHome();
    HideScreen<DailyChallenge>();
  });
  OnClick("howtoplay", [] {
    LogEventManager::Instance().UIActionEvent(LogEventType::DailyChallenge_Click_HowPlay);
    ShowScreen<HowChallenge>();
  });

  beforeMonth.InitPrefab(Child("Content/BMonth"), false);
  thisMonth.InitPrefab(Child("Content/TMonth"), true);
  // Has to be set before CreateCalendar, because the cells take the listener when they are laid
  // out. Both months report to the same method, and the flag they send tells them apart.
  beforeMonth.OnCalendarChange = thisMonth.OnCalendarChange = {this, &DailyChallenge::CalendarChange};
  pager_.Bind(Child<ScrollView>("Top/DailyMonth"), {BMonthPOSX, TMonthPOSX}, kThisMonthPage);
  pager_.turning = {this, [this](int page) { TurnToMonth(page == kThisMonthPage); }};
  // While the page moves both months are visible; once it rests, the one out of view is hidden.
  pager_.arrived = {this, [this](int page) { (page == kThisMonthPage ? beforeMonth : thisMonth).SetVisible(false); }};

  BottomTran = Child("Buttom");
  MoveBelowNotch(BottomTran);
  monthChallenge.InitPrefab(Child("Buttom/completeProcess"), {this, &DailyChallenge::ClickGetMonthRewards});
  todayChallenge.InitPrefab(Child("Buttom/todayProcess"));
  OnClick("Buttom/PlayChallenge", {this, &DailyChallenge::ClickPlayChallenge});
  OnClick("Buttom/PlayNormal", {this, &DailyChallenge::ClickPlayNormal});
  SetLevelShow(PlayerInfoManager::Instance().GetGameCurrency(GameCurrencyType::Level));
  // The listener covers later changes only in addition to the line above, which fills the text for
  // the level held now.
  PlayerInfoManager::Instance().RegistChangeAction(GameCurrencyType::Level, {this, &DailyChallenge::SetLevelShow});
  ShowBTMonthEnglish(true);
  // Nothing is selected yet, so this hides both play buttons.
  SlipSetPlayBtn(true);
}

void DailyChallenge::OnShow(bool shown) {
  if (shown) top_bar_.ShowAmounts();
}

void DailyChallenge::InitChallengeUI(int serverYear, int serverMonth, int serverDay) {
  // A new day in the month already shown keeps the cells; InitChallengeData then opens them up to
  // the new day.
  if (serverYear == showYear && serverMonth == showMonth) return;
  showYear = serverYear;
  showMonth = serverMonth;
  CreateCalendar(serverYear, serverMonth, serverDay);
  monthChallenge.InitUIData(CalendarManager::GetMouthDays(serverYear, serverMonth));
  todayChallenge.InitData(serverMonth, serverDay);
  DChallengeManager::Instance().LoadData(false);
}

void DailyChallenge::CreateCalendar(int year, int month, int today) {
  // The selected cell may be about to return to the pool, and would come back as a cell of another
  // day while still counted as selected.
  CalendarItem::ClearSelection();
  // January is preceded by December of the year before.
  const int month_before = month == 1 ? 12 : month - 1;
  TMonth_Rows = thisMonth.CreateCalendar(year, month, today);
  // The day does not matter here, since the cells of the month before are open whatever it is.
  BMonth_Rows = beforeMonth.CreateCalendar(month == 1 ? year - 1 : year, month_before, today);
  Child<Text>("Top/thisMonth")->SetText(ServerNowTime::GetLowerMonthEnglish(month));
  Child<Text>("Top/beforeMonth")->SetText(ServerNowTime::GetLowerMonthEnglish(month_before));

  // The bottom makes way only if either month has six rows and the two configured heights differ
  // by no more than 4.
  const bool cramped = std::max(TMonth_Rows, BMonth_Rows) > MAX_Rows &&
                       std::abs(GameConfig::GameEndHeight - GameConfig::GameBaseHeight) <= 4;
  const float drop = cramped ? kSixthRowDrop : 0;
  // Takes back the old drop before applying the new one, so repeated layouts do not add up: from
  // 70 to 70 nothing moves, and from 70 to 0 the bottom rises by 70.
  BottomTran->SetY(BottomTran->Position().y + std::exchange(bottom_drop_, drop) - drop);
  MonthRowsCheck(pager_.Page() == kThisMonthPage);
}

void DailyChallenge::InitChallengeData(const DailyChallengeData& data) {
  const std::vector<std::string_view> date = Split(data.today, '-');
  // The same day is applied once, and a date that does not split into three parts, as "2024-03-05"
  // does, is ignored.
  if (data.today.Str() == CHALLENGE_SHOW_DAY || date.size() != 3) return;
  const int year = LeadingNumber(date[0]);
  const int month = LeadingNumber(date[1]);
  const int day = LeadingNumber(date[2]);
  // A calendar is laid out only for a day that there is.
  if (month < 1 || month > 12 || day < 1 || day > CalendarManager::GetMouthDays(year, month)) return;
  CHALLENGE_SHOW_DAY = data.today;
  // Does nothing within the month on show; for a new month it makes the cells that the records
  // below are looked up in.
  InitChallengeUI(year, month, day);
  // Today's cell has to select itself even if it was tapped while it had no record.
  CalendarItem::ClearSelection();
  thisMonth.InitChallengeData(data.dailyDataList, day, data.today);
  monthChallenge.InitServerData(data.monthDaysCount, data.monthChallengedCount, data.taskRewards);
  todayChallenge.InitData(month, day);
  // The star is read from the manager's stored record and not from `data`, so the manager has to
  // store a record before it passes it here.
  todayChallenge.SetTodayProcess(DChallengeManager::Instance().GetDayChallengeStar(data.today), false);
}

void DailyChallenge::InitBMonthChallengeData(const DailyChallengeData& data) {
  // The exchange notes the new month and yields the old one, so a second record of the same month
  // changes nothing.
  if (std::exchange(BMONTH_SHOW, data.month) != data.month.Str()) beforeMonth.InitChallengeData(data.dailyDataList);
}

void DailyChallenge::RefreshDayChallengeData(const OneDailyChallengeData& oneDailyChallenge, bool firstPass,
                                             bool today) {
  // The selection is a copy of the record, so it needs the new stars as well as the cell does.
  if (selectData && selectData->today == oneDailyChallenge.today) selectData = oneDailyChallenge;
  thisMonth.RefreshDayChallenge(oneDailyChallenge);
  if (firstPass) monthChallenge.RefreshData(1);
  if (today) todayChallenge.SetTodayProcess(oneDailyChallenge.star, true);
}

void DailyChallenge::TurnToMonth(bool isThisMonth) {
  // Both months have to be visible during the turn, as parts of each can be in view; the pager's
  // arrival hides one again.
  beforeMonth.SetVisible(true);
  thisMonth.SetVisible(true);
  ShowBTMonthEnglish(isThisMonth);
  MonthRowsCheck(isThisMonth);
  SlipSetPlayBtn(isThisMonth);
}

void DailyChallenge::ShowBTMonthEnglish(bool isThisMonth) {
  for (const char* mark : {"bluebg/right/true", "Top/thisMonth"}) Child(mark)->SetActive(isThisMonth);
  for (const char* mark : {"bluebg/left/true", "Top/beforeMonth"}) Child(mark)->SetActive(!isThisMonth);
  monthChallenge.SetVisible(isThisMonth);
  todayChallenge.SetVisible(isThisMonth);
}

void DailyChallenge::MonthRowsCheck(bool isThisMonth) {
  // Judged for the month in view alone, so the background can change height as the page turns.
  const bool six_rows = (isThisMonth ? TMonth_Rows : BMonth_Rows) > MAX_Rows;
  Child("Top/SlideMask")->SetActive(!six_rows);
  Child("bluebg")->SetPosition(six_rows ? MoreMaxRowsBGPos : defultBGPos);
}

void DailyChallenge::CalendarChange(bool isThisMonth, const Nullable<OneDailyChallengeData>& challengeData) {
  selectDataMonth = isThisMonth ? Month::This : Month::Before;
  // A day of the month before leaves the last record of this month in place. It is not offered for
  // play, because selectDataMonth no longer points to this month.
  if (isThisMonth) selectData = challengeData;
  SlipSetPlayBtn(isThisMonth);
}

// A selection shows its own button. Turning the page leaves a button only while the selected day is in view.
void DailyChallenge::SlipSetPlayBtn(bool isThisMonth) {
  const bool in_view = selectDataMonth == (isThisMonth ? Month::This : Month::Before);
  // A selected day with 2 stars offers the challenge; one with 3, one without a record, or a day
  // of the month before offers the normal level. With the other month in view, neither button
  // shows.
  const bool playable = isThisMonth && selectData && selectData->star < CalendarItem::MAXSTAR;
  Child("Buttom/PlayChallenge")->SetActive(in_view && playable);
  Child("Buttom/PlayNormal")->SetActive(in_view && !playable);
}

void DailyChallenge::SetLevelShow(int level) {
  // The value is the last level passed, so 4 shows LEVEL 5, the one that ClickPlayNormal starts.
  Child<Text>("PlayNormal/playlevel")->SetText(fmt::format("LEVEL {0}", level + 1));
}

// Reads the selection without checking it, relying on its button being shown only while a playable
// record is selected.
void DailyChallenge::ClickPlayChallenge() {
  LogEventManager::Instance().UIActionEvent(LogEventType::DailyChallenge_Click_ChallengeGame, selectData->today);
  // A record without its question cannot be played, so the tap fetches the month again instead of
  // starting.
  if (!selectData->question) {
    // The record that comes back is to be applied, although it is of the same day.
    CHALLENGE_SHOW_DAY.clear();
    return DChallengeManager::Instance().LoadData(true);
  }
  // Holds its own copy of the day, since the selection can change before the answer about the ad
  // arrives.
  const auto go = [day = *selectData](bool canGo) {
    if (!canGo) return;
    ShowScreen<MainGame>()->InitMap(day);
    LeaveHome();
    HideScreen<DailyChallenge>();
  };
  DoubleManager::BeforeChallengeGameCheckNeedSeeAds(*selectData, {this, go});
}

void DailyChallenge::ClickPlayNormal() {
  const int level = WordZone::PassLevel + 1;
  LogEventManager::Instance().UIActionEvent(LogEventType::DailyChallenge_Click_NormalGame, std::to_string(level));
  StartLevel(level, this);
}

void DailyChallenge::ClickGetMonthRewards(Ref<Node> flyStart, GameCurrencyType currencyType, int number) {
  const bool cash = currencyType == GameCurrencyType::Cash;
  // Other kinds of reward have no total in the top bar to fly to.
  if (!cash && currencyType != GameCurrencyType::Gold) return;
  FlyGold::Stream(FlyTypeOf(currencyType), flyStart, Child(cash ? "Top/diamondend" : "Top/goldend"));
  const auto count_up = [=, text = top_bar_.TextOf(currencyType)] {
    // Read when the flight ends and not when it starts, so a total that changed meanwhile is the
    // one counted up from.
    const int shown = ShownAmount(text->GetText());
    DoTextAddNumber(text, shown, SaturatedSum(shown, number), currencyType, 1);
  };
  GameUtil::Delay(FlyGold::kFlySeconds, {this, count_up});
}

}  // namespace tumblo
