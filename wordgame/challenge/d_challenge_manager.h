// The challenge records of this month and the one before, which it hands to the challenge screen as they arrive.
#pragma once

#include <string_view>

#include "framework/core/singleton.h"
#include "protocol/challenge.h"
#include "wordgame/player/player_info_manager.h"

namespace tumblo {

class DChallengeManager : public Singleton<DChallengeManager> {
 public:
  static constexpr int kNotCompleted = -1;
  static constexpr char kReportPath[] = "/daily/reportChallenge";

  // Asks until the server answers, and for each month only once at a time.
  void LoadData(bool thisMonth);
  // Reports the claim of one of this month's gifts. A record of this month asked for before it is answered, here or by
  // an earlier run, shows the gift as claimed, and is asked for again once that claim no longer waits.
  void ClaimMilestone(const TaskData& milestone);
  // Takes a month's record, with the days whose reports are still on their way as they will be.
  void InitData(DailyChallengeData data);
  const Nullable<DailyChallengeData>& GetData(bool thisMonth) const {
    return thisMonth ? dailyChallengeData : BMonthDailyChallengeData;
  }

  // These are of this month. The first is null for a day without an entry.
  OneDailyChallengeData* GetOneDayData(std::string_view day);
  int GetDayChallengeStar(std::string_view challengeDay);
  // Takes back a day that was played; `firstPass` when that play was the first to complete it.
  void RefreshData(const OneDailyChallengeData& changeData, bool firstPass);

 private:
  void SetLoadingCtrl(bool thisMonth, bool isLoading) { (thisMonth ? TMonthLoading : BMonthLoading) = isLoading; }
  void LoadThisMonth() { LoadData(true); }

  Nullable<DailyChallengeData> BMonthDailyChallengeData;
  bool BMonthLoading = false;
  Nullable<DailyChallengeData> dailyChallengeData;
  bool TMonthLoading = false;
  ClaimWatch claims_;
};

}  // namespace tumblo
