// The word game's two leaderboards.
#pragma once

#include "protocol/common.h"

namespace tumblo {

// "/account/dailyboard" and "/account/leaderboard"
struct LeaderboardBody {
  RECORD;
  FIELD(CommonParam, commonParam);
  FIELD(OptionalText, today);
};

struct LeaderboardPlayer {
  RECORD;
  FIELD(OptionalText, avatar);
  FIELD(OptionalText, name);
  FIELD(int, token);
};

struct LeaderboardBackData {
  RECORD;
  FIELD(int, selfRank);  // 1 is the first place
  FIELD(int, selfToken);
  FIELD(OptionalText, today);
  FIELD(OptionalText, todayFormat);
  FIELD(std::vector<LeaderboardPlayer>, userRankList);
};
using LeaderboardBack = Reply<LeaderboardBackData>;

}  // namespace tumblo
