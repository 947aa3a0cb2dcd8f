// The daily challenge's screen: this month's calendar and the last one's, the progress, and the way into a day.
#pragma once

#include <string>

#include "framework/screens/ui_service.h"
#include "wordgame/challenge/calendar_manager.h"
#include "wordgame/challenge/month_challenge.h"
#include "wordgame/challenge/pager.h"
#include "wordgame/challenge/today_challenge.h"
#include "wordgame/common/top_bar.h"

namespace tumblo {

class DailyChallenge : public UIService::UI {
 public:
  // Shows it for the server's day, and fetches this month's record if it is missing or of an earlier day.
  static void Open();

  // Lays both calendars out and fetches the record of the month before, unless they show that month already.
  void InitChallengeUI(int serverYear, int serverMonth, int serverDay);
  // This month's record is applied once a day, and the last one's once a month.
  void InitChallengeData(const DailyChallengeData& data);
  void InitBMonthChallengeData(const DailyChallengeData& data);
  void RefreshDayChallengeData(const OneDailyChallengeData& oneDailyChallenge, bool firstPass, bool today);

 private:
  enum class Month { None, Before, This };

  void OnCreate() override;
  void OnShow(bool shown) override;

  void CreateCalendar(int year, int month, int today);
  void TurnToMonth(bool isThisMonth);
  void ShowBTMonthEnglish(bool isThisMonth);
  void MonthRowsCheck(bool isThisMonth);

  void CalendarChange(bool isThisMonth, const Nullable<OneDailyChallengeData>& challengeData);
  void SlipSetPlayBtn(bool isThisMonth);
  void SetLevelShow(int level);
  void ClickPlayChallenge();
  void ClickPlayNormal();
  void ClickGetMonthRewards(Ref<Node> flyStart, GameCurrencyType currencyType, int number);

  TopBar top_bar_;
  Pager pager_;
  CalendarManager beforeMonth;
  CalendarManager thisMonth;
  int BMonth_Rows = 0;
  int TMonth_Rows = 0;
  MonthChallenge monthChallenge;
  TodayChallenge todayChallenge;
  Ref<Node> BottomTran;
  float bottom_drop_ = 0;  // how far that has made way for a sixth row

  // What was last laid out, and last applied.
  int showYear = 0;
  int showMonth = 0;
  std::string CHALLENGE_SHOW_DAY;
  std::string BMONTH_SHOW;

  Month selectDataMonth = Month::None;
  Nullable<OneDailyChallengeData> selectData;
};

}  // namespace tumblo
