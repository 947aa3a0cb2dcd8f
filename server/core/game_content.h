// What the server hands out and by which odds, as the files in assets/Server/ have it.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "protocol/base_data.h"
#include "protocol/game_message.h"
#include "protocol/grades.h"
#include "protocol/promotion.h"
#include "protocol/redeem.h"
#include "protocol/tasks.h"

namespace tumblo::server {

struct StartingWallet {
  RECORD;
  FIELD(int, token);
  FIELD(int, cash);
  FIELD(std::vector<int>, fruits);  // by kind
};

// Weights of the ways in which a spin can end.
struct SlotOdds {
  RECORD;
  FIELD(int, miss);
  FIELD(int, fruit);
  FIELD(std::vector<int>, prizes);  // of the symbols from 25 on
};

struct SlotsContent {
  RECORD;
  FIELD(std::vector<int>, first_spins);  // the symbols that a new player wins, before chance takes over; -1 is a miss
  FIELD(SlotOdds, gate);
  FIELD(SlotOdds, video);
  FIELD(SlotOdds, prop);
};

struct BallDropContent {
  RECORD;
  FIELD(TumbloBaseData, board);       // every batch is its bottles and its gamePropsList, shuffled
  FIELD(int, missing_fruit_percent);  // how often a fruit is sure to be of a kind that the player lacks
  FIELD(int, fruit_set_worth);        // cents
  FIELD(std::vector<std::string>, themes);
  FIELD(std::vector<GameGoldState>, theme_prices);
  FIELD(ProduceReward, daily_reward);
  FIELD(SlotsContent, slots);
};

struct WordGameContent {
  RECORD;
  FIELD(int, levels_passed_at_start);
  FIELD(std::vector<GameGoldState>, hint_prices);  // of the letter, the direct and the word hint
  FIELD(int, tokens_per_level);
  FIELD(int, tokens_per_letter);  // of the wheel, on top of that
  FIELD(GameGoldState, bonus_word_reward);
  FIELD(std::vector<GameGoldState>, rewards_by_hints_used);
  FIELD(std::vector<MapAdditionalReward>, gifts);
  FIELD(int, first_level_with_videos);
  FIELD(int, levels_between_gift_offers);
  FIELD(int, levels_between_entry_videos);
  FIELD(std::vector<GameGoldState>, month_rewards);    // for 10 challenges, for 20, and for all of a month
  FIELD(std::vector<GameGoldState>, win_box_rewards);  // in turn
  FIELD(WholeTheme, packs);
};

struct WordProgressContent {
  RECORD;
  // Those of one type are on offer one after the other.
  FIELD(std::vector<TaskData>, daily_tasks);
  FIELD(std::vector<TaskData>, lasting_tasks);
  FIELD(std::vector<OneDayData>, check_in_rewards);  // from the first day of the cycle; with none there is no check-in
  FIELD(std::vector<OneGradeData>, grades);          // from the lowest
};

struct GameContent {
  BaseData start;  // what is the same for every player: the configuration, the ad placements and the switches
  StartingWallet starting_wallet;
  Nullable<GameMessage> broadcast;  // goes out with every poll of the clock
  int rating_after_hours = 0;       // how long a player is left alone before being asked for a rating
  BallDropContent ball_drop;
  WordGameContent word_game;
  WordProgressContent word_progress;
  ProduceConfigurations catalogue;
  TumbloRedeemData redeem;
  DiversionData promotion;
};

GameContent LoadGameContent(const std::string& base_url);

// The text of assets/Server/<name>.json, with "{pictures}" standing for the address of the server's pictures.
std::string ReadContentText(const std::string& name, const std::string& base_url);

template <class T>
T ReadContent(const std::string& name, const std::string& base_url) {
  std::optional<T> content = FromJson<T>(ReadContentText(name, base_url));
  if (!content) throw std::runtime_error("assets/Server/" + name + ".json does not have the expected shape");
  return std::move(*content);
}

}  // namespace tumblo::server
