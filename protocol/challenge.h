// The word game's daily challenge.
#pragma once

#include "protocol/levels.h"
#include "protocol/tasks.h"

namespace tumblo {

// "/daily/challengeData"
struct DailyChallengeBody {
  RECORD;
  FIELD(CommonParam, commonParam);
  FIELD(OptionalText, month);  // "yyyy-MM"
};

struct OneDailyChallengeData {
  RECORD;
  FIELD(bool, done);
  FIELD(Nullable<MapConfig>, question);
  FIELD(int, star);                     // -1 until the day is completed
  FIELD(std::vector<int>, starValues);  // the tigers needed for each star
  FIELD(OptionalText, today);
};

struct DailyChallengeData {
  RECORD;
  FIELD(std::vector<OneDailyChallengeData>, dailyDataList);
  FIELD(OptionalText, month);
  FIELD(int, monthChallengedCount);
  FIELD(int, monthDaysCount);
  FIELD(std::vector<TaskData>, taskRewards);  // for 10 days, 20 days and the whole month
  FIELD(OptionalText, today);
  FIELD(Nullable<PlayerInfo>, userBaseInfo);
};
using DailychallengeBack = Reply<DailyChallengeData>;

// "/daily/reportChallenge"
struct ReportChallengeStarBody {
  RECORD;
  FIELD(OptionalText, today);
  FIELD(int, star);
  FIELD(CommonParam, commonParam);
};

}  // namespace tumblo
