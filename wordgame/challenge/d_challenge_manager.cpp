/*
 * Fetches the two months' challenge records, keeps them, and passes them to the challenge screen
 * if there is one. LoadData sends the request and InitData takes the answer, merging in the star
 * reports that still wait to be sent. A day that was played comes back through RefreshData, which
 * changes the stored record and the screen together.
 */
#include "wordgame/challenge/d_challenge_manager.h"

#include "framework/timing/game_util.h"
#include "online/clock/server_now_time.h"
#include "wordgame/challenge/daily_challenge.h"
#include "wordgame/player/player_info_manager.h"

namespace tumblo {
namespace {

constexpr float kRetryPause = 1;

}  // namespace

void DChallengeManager::LoadData(bool thisMonth) {
  if (thisMonth ? TMonthLoading : BMonthLoading) return;
  SetLoadingCtrl(thisMonth, true);
  if (thisMonth) claims_.Asked();
  ServerNowTime& clock = ServerNowTime::Instance();
  const DailyChallengeBody challengeBody{.month = thisMonth ? clock.GetThisMonth() : clock.GetBeforeMonth()};
  const auto answered = [this, thisMonth](const Outcome<DailyChallengeData>& outcome) {
    // Cleared before the retry is set up, since LoadData returns at once while the flag is up.
    SetLoadingCtrl(thisMonth, false);
    if (!outcome.Ok()) {
      // With a new body: the month may have turned meanwhile.
      GameUtil::Delay(kRetryPause, {this, [this, thisMonth] { LoadData(thisMonth); }});
      return;
    }
    // The gifts shown, and claimed, are this month's: the record of the month before is taken as it comes.
    DailyChallengeData data = outcome.data;
    // Comes before InitData, so that the gifts are stored and shown with the waiting claims
    // already counted.
    if (thisMonth) claims_.Take({data.taskRewards}, {this, &DChallengeManager::LoadThisMonth});
    InitData(std::move(data));
  };
  Request<DailyChallengeData>("/daily/challengeData", challengeBody).Send({this, answered});
}

void DChallengeManager::InitData(DailyChallengeData data) {
  for (const ReportChallengeStarBody& report :
       PlayerInfoManager::Kept().Waiting<ReportChallengeStarBody>(kReportPath)) {
    for (OneDailyChallengeData& day : data.dailyDataList) {
      // A day at -1 with waiting reports of 2 and then 3 stars ends at 3, and the month's count
      // rises once, because only the first report finds it not completed.
      if (day.today != report.today || day.star >= report.star) continue;
      if (day.star == kNotCompleted) ++data.monthChallengedCount;
      day.star = report.star;
      day.done = true;
    }
  }
  // The record's own month decides its place, not the month asked for, so an answer that comes
  // after the month has turned is kept as the month before.
  const bool thisMonth = data.month.Str() == ServerNowTime::Instance().GetThisMonth();
  (thisMonth ? dailyChallengeData : BMonthDailyChallengeData) = data;
  const Ref<DailyChallenge> screen = FindScreen<DailyChallenge>();
  if (!screen) return;
  thisMonth ? screen->InitChallengeData(data) : screen->InitBMonthChallengeData(data);
}

void DChallengeManager::ClaimMilestone(const TaskData& milestone) {
  claims_.Claimed(milestone);
  PlayerInfoManager::Instance().RewardReport(milestone);
}

// The pointer leads into the stored record and holds only until another record replaces it.
OneDailyChallengeData* DChallengeManager::GetOneDayData(std::string_view day) {
  if (!dailyChallengeData) return nullptr;
  for (OneDailyChallengeData& entry : dailyChallengeData->dailyDataList) {
    if (entry.today.Str() == day) return &entry;
  }
  return nullptr;
}

int DChallengeManager::GetDayChallengeStar(std::string_view challengeDay) {
  const OneDailyChallengeData* day = GetOneDayData(challengeDay);
  return day ? day->star : kNotCompleted;
}

void DChallengeManager::RefreshData(const OneDailyChallengeData& changeData, bool firstPass) {
  if (!dailyChallengeData) return;
  if (OneDailyChallengeData* day = GetOneDayData(changeData.today)) *day = changeData;
  // The screen keeps a count of its own and adds to it when told of the first pass.
  if (firstPass) ++dailyChallengeData->monthChallengedCount;
  if (const Ref<DailyChallenge> screen = FindScreen<DailyChallenge>()) {
    screen->RefreshDayChallengeData(changeData, firstPass, changeData.today == dailyChallengeData->today);
  }
}

}  // namespace tumblo
