// How both games tell the server what the player has gained and spent.
#pragma once

#include "protocol/account.h"

namespace tumblo {

struct TumbloReportRewardData {
  RECORD;
  FIELD(OptionalText, type);
  FIELD(Nullable<GameGoldState>, cost);
  FIELD(std::int64_t, tokenIncome);
  FIELD(std::int64_t, cashIncome);
  FIELD(std::int64_t, ballIncome);
  FIELD(Nullable<GameGoldState>, fruitIncome);
  // The device's own name for the report, so that the server knows one that is sent again after its reply was lost.
  FIELD(OptionalText, reportId);
};

// "/reward/report": the ball-drop game's.
struct TumbloReportRewardBody {
  RECORD;
  FIELD(CommonParam, commonParam);
  FIELD(TumbloReportRewardData, action);
};

// What a level, a pack of levels or a video pays.
struct MapReward {
  RECORD;
  FIELD(OptionalText, type);
  FIELD(OptionalText, name);
  FIELD(GameGoldState, income);
  FIELD(GameGoldState, cost);
  FIELD(bool, doubled);
  FIELD(std::int64_t, timestamp);
  FIELD(OptionalText, today);
  FIELD(std::vector<GameGoldState>, cashIncomes);  // a bonus, by the number of hints used
};

struct RewardAction {
  RECORD;
  FIELD(int, uid);
  FIELD(OptionalText, type);
  FIELD(OptionalText, name);
  FIELD(std::int64_t, timestamp);
  FIELD(OptionalText, today);
  FIELD(std::int64_t, userTimestamp);
  FIELD(GameGoldState, cost);
  FIELD(std::int64_t, tokenIncome);
  FIELD(std::int64_t, cashIncome);
  FIELD(std::int64_t, intelligenceIncome);
  FIELD(std::int64_t, starIncome);
};

// "/reward/add": the word game's.
struct AddActionBody {
  RECORD;
  FIELD(CommonParam, commonParam);
  FIELD(RewardAction, action);
};
using AddActionBack = Reply<PlayerInfo>;

// "/reward/useTips"
struct UseTipsBody {
  RECORD;
  FIELD(CommonParam, commonParam);
  FIELD(int, level);
  FIELD(GameGoldState, cost);
};
using UseTipsBack = Reply<PlayerInfo>;

}  // namespace tumblo
