// The word game's daily check-in.
#pragma once

#include "protocol/account.h"

namespace tumblo {

struct OneDayData {
  RECORD;
  FIELD(int, number);
  FIELD(OptionalText, unit);
};

struct CheckInData {
  RECORD;
  FIELD(std::vector<OneDayData>, checkInRewardRules);  // by the day of the cycle, counted from 1
  FIELD(int, continueCheckInDays);
  FIELD(OptionalText, lastCheckInDay);
  FIELD(int, milestoneEnd);
  FIELD(int, milestoneStart);
  FIELD(bool, missCheckIn);
  FIELD(int, reContinueCheckInDays);
  FIELD(OptionalText, today);
};

// "/account/doCheckIn"
struct CheckInBody {
  RECORD;
  FIELD(CommonParam, commonParam);
  FIELD(bool, missCheckIn);
};

struct DoCheckInReward {
  RECORD;
  FIELD(GameGoldState, cost);
  FIELD(bool, doubled);
  FIELD(GameGoldState, income);
  FIELD(OptionalText, name);
  FIELD(std::int64_t, timestamp);
  FIELD(OptionalText, today);
  FIELD(OptionalText, type);
};

struct DoCheckInBackData {
  RECORD;
  FIELD(Nullable<CheckInData>, checkInData);
  FIELD(Nullable<DoCheckInReward>, reward);
  FIELD(Nullable<PlayerInfo>, userBaseInfo);
};
using DoCheckInBack = Reply<DoCheckInBackData>;

}  // namespace tumblo
