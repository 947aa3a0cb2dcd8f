// The word game's levels, their packs, and the player's progress through them.
#pragma once

#include "protocol/rewards.h"

namespace tumblo {

// One of the gifts offered after a level.
struct MapAdditionalReward {
  RECORD;
  FIELD(int, number);
  FIELD(OptionalText, title);
  FIELD(OptionalText, unit);
};

// A level. A grid is its rows joined by "-", with "0" where there is no cell.
struct MapConfig {
  RECORD;
  FIELD(OptionalText, answers);  // the solved grid
  FIELD(OptionalText, bgurl);
  FIELD(int, level);
  FIELD(OptionalText, question);  // the grid as dealt: "1" is empty, "2" has a tiger, a letter is given
  FIELD(OptionalText, type);
  FIELD(OptionalText, word);  // the wheel's letters joined by "-"
  FIELD(GameGoldState, tips1Cost);
  FIELD(GameGoldState, tips2Cost);
  FIELD(GameGoldState, tips3Cost);
  FIELD(MapReward, reward);
  FIELD(Nullable<GameGoldState>, standardWordReward);  // for each bonus word
  FIELD(bool, viewAdsFirst);
  FIELD(bool, viewAdsDouble);
  FIELD(std::vector<MapAdditionalReward>, extraRewards);
};

struct LevelInfo {
  RECORD;
  FIELD(int, maxLevel);
  FIELD(OptionalText, type);
  FIELD(OptionalText, url);
  FIELD(int, userLevel);  // the last level passed
};

struct PassLevelWorth {
  RECORD;
  FIELD(int, passKey);
  FIELD(int, token);
};

// A pack of levels.
struct SingleTheme {
  RECORD;
  FIELD(OptionalText, second_category);
  FIELD(OptionalText, describe);
  FIELD(int, start_level);
  FIELD(int, end_level);
  FIELD(OptionalText, bgurl);
  FIELD(OptionalText, theme_url);
  FIELD(OptionalText, icon);
  FIELD(MapReward, reward);
};

struct ThemeSeries {
  RECORD;
  FIELD(OptionalText, first_category);
  FIELD(int, category_color);
  FIELD(OptionalText, theme_icon);
  FIELD(std::vector<SingleTheme>, sub_categories);
};

struct WholeTheme {
  RECORD;
  FIELD(std::vector<ThemeSeries>, easy);
};

// "/level/levelsData"
struct LevelBody {
  RECORD;
  FIELD(CommonParam, commonParam);
  FIELD(OptionalText, type);
  FIELD(int, level);
  FIELD(int, startLevel);
  FIELD(int, endLevel);  // included
};

struct LevelsData {
  RECORD;
  FIELD(std::vector<LevelInfo>, glevels);
  FIELD(std::vector<MapConfig>, questionDatas);
  FIELD(Nullable<PlayerInfo>, userBaseInfo);
};
using LevelsDataBack = Reply<LevelsData>;

struct SingleLevelData {
  RECORD;
  FIELD(std::vector<LevelInfo>, glevels);
  FIELD(Nullable<MapConfig>, questionData);
  FIELD(Nullable<PlayerInfo>, userBaseInfo);
};
using LevelDataBack = Reply<SingleLevelData>;

// "/level/report"
struct LevelReportBody {
  RECORD;
  FIELD(CommonParam, commonParam);
  FIELD(OptionalText, type);
  FIELD(int, level);
};

struct LevelWinReward {
  RECORD;
  FIELD(OptionalText, name);
  FIELD(int, number);
  FIELD(OptionalText, title);
  FIELD(OptionalText, today);
  FIELD(OptionalText, type);
  FIELD(OptionalText, unit);
};

struct LevelWinRewardSelect {
  RECORD;
  FIELD(int, number);
  FIELD(OptionalText, title);
  FIELD(OptionalText, unit);
};

struct LevelReportBackData {
  RECORD;
  FIELD(std::vector<LevelWinRewardSelect>, additionalRewards);
  FIELD(std::vector<LevelInfo>, glevels);
  FIELD(Nullable<LevelWinReward>, reward);
  FIELD(Nullable<PlayerInfo>, userBaseInfo);
};
using LevelReportBack = Reply<LevelReportBackData>;

}  // namespace tumblo
