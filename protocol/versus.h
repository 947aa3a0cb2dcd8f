// The word game's matches against another player's stored score.
#pragma once

#include "protocol/levels.h"
#include "protocol/tasks.h"

namespace tumblo {

struct AgainstUserInfo {
  RECORD;
  FIELD(OptionalText, avatar);
  FIELD(OptionalText, name);
  FIELD(int, rank);  // 0 is the first place
  FIELD(int, score);
  FIELD(int, uid);
};

// "/against/baseData", and the reply to a match report.
struct VSBaseData {
  RECORD;
  FIELD(Nullable<AgainstUserInfo>, opponentInfo);
  FIELD(Nullable<AgainstUserInfo>, selfInfo);
  FIELD(Nullable<MapConfig>, questionData);
  FIELD(std::vector<AgainstUserInfo>, userRanks);
  FIELD(Nullable<TaskData>, milesReword);  // the win box
};
using VSBaseDataBack = Reply<VSBaseData>;

// "/against/randomMatch"
struct VSChangeMatcherData {
  RECORD;
  FIELD(Nullable<AgainstUserInfo>, opponentInfo);
  FIELD(Nullable<AgainstUserInfo>, selfInfo);
};
using VSChangeMatcherBack = Reply<VSChangeMatcherData>;

// "/against/report"
struct VSReportBody {
  RECORD;
  FIELD(CommonParam, commonParam);
  FIELD(int, selfUid);
  FIELD(std::int64_t, selfScore);
  FIELD(int, opponentUid);
  FIELD(std::int64_t, opponentScore);
  // When the match ended, in milliseconds of the server's clock: it names the match, so that a report sent again
  // after a lost reply counts once.
  FIELD(std::int64_t, endTimestamp);
};

}  // namespace tumblo
