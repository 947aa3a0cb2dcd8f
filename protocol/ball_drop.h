// The ball-drop game's data, slot spins and themes.
#pragma once

#include "protocol/account.h"

namespace tumblo {

struct BottleRewardData {
  RECORD;
  FIELD(GameGoldState, measure);  // a fruit's unit is "fruit0" to "fruit24"
  FIELD(OptionalText, type);      // "ball", "token", "cash", "fruit", "cash_ball5", "cash_ball10" or "stone_token"
};

struct TumbloBaseData {
  RECORD;
  FIELD(int, baseBallCount);                      // the balls that regeneration fills up to
  FIELD(int, baseToken);                          // for a hit on a gold peg
  FIELD(int, baseCash);                           // cents, for a hit on a cash peg
  FIELD(std::vector<BottleRewardData>, bottles);  // the next bucket rewards
  FIELD(int, cashPercent);
  FIELD(int, tokenPercent);
  FIELD(int, stoneCount);
  FIELD(int, incrBallCountdownLeftSeconds);
  FIELD(std::vector<int>, gamePropsList);  // the next props, by number
  FIELD(int, propsCountdownSeconds);
  FIELD(int, maxAdsCountOneDay);
  FIELD(int, maxBuyCountOneDay);
  FIELD(int, maxBuyPropsCountOneDay);
  FIELD(int, baseBallCashWorth);   // cents
  FIELD(int, basePropsCashWorth);  // cents
};

// "/ball/gameData"
struct TumbloConfigData {
  RECORD;
  FIELD(Nullable<TumbloBaseData>, tumbloBaseData);
  FIELD(Nullable<PlayerInfo>, userBaseInfo);
};
using TumbloConfigDataBack = Reply<TumbloConfigData>;

// "/slot/play"
struct TumbloSlotsPlayBody {
  RECORD;
  FIELD(CommonParam, commonParam);
  FIELD(GameGoldState, cost);
};

struct TumbloSlotsGameResultData {
  RECORD;
  FIELD(std::vector<int>, indexes);  // a symbol for each reel
  FIELD(Nullable<GameGoldState>, income);
};
using TumbloSlotsResultBack = Reply<TumbloSlotsGameResultData>;

// "/account/buyTheme"
struct TumbloBuyThemeBody {
  RECORD;
  FIELD(CommonParam, commonParam);
  FIELD(OptionalText, theme);
};

struct TumbloBuyThemeData {
  RECORD;
  FIELD(std::vector<std::string>, themes);
};
using TumbloBuyThemeDataBack = Reply<TumbloBuyThemeData>;

}  // namespace tumblo
