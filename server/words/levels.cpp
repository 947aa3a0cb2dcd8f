// The levels, their packs, and how far the player has come.
#include "server/words/levels.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "server/core/game_content.h"
#include "server/features/features.h"
#include "server/words/tasks.h"
#include "server/words/word_files.h"
#include "server/words/word_rewards.h"

namespace tumblo::server {
namespace {

constexpr const char* kDifficulty = "easy";
constexpr const char* kLevelReward = "level";
constexpr const char* kPackReward = "pack";
// The app counts both itself. No wheel of ours spells this many words, and no win comes near these points.
constexpr int kMostBonusWords = 400;
constexpr int kMostIntelligence = 100'000;

// Loaded at first use and kept for the whole run, so the views into it stay valid. Level 1 is at
// index 0.
const std::vector<std::string_view>& Puzzles() {
  static const WordFile file("levels");
  return file.Lines();
}

int LevelCount() { return static_cast<int>(Puzzles().size()); }

// Both ends of a pack's range belong to it. The result points into the shared content, and is null
// for a level in no pack.
const SingleTheme* PackOf(Call& call, int level) {
  for (const ThemeSeries& series : call.content.word_game.packs.easy) {
    for (const SingleTheme& pack : series.sub_categories) {
      if (level >= pack.start_level && level <= pack.end_level) return &pack;
    }
  }
  return nullptr;
}

// From "<wheel> <grid>".
MapConfig Deal(Call& call, std::string_view puzzle, int level, const std::string& reward_type) {
  const WordGameContent& content = call.content.word_game;
  // "cat cat-0a0" gives the wheel "C-A-T", the answers "CAT-0A0" and the question "111-010": each
  // letter becomes a '1', while empty cells and row separators stay. A line without a space makes
  // the second substr throw.
  const std::string_view letters = puzzle.substr(0, puzzle.find(' '));
  std::string wheel, answers, question;
  for (const unsigned char letter : letters) {
    if (!wheel.empty()) wheel += '-';
    wheel += static_cast<char>(std::toupper(letter));
  }
  for (const unsigned char cell : puzzle.substr(letters.size() + 1)) {
    answers += static_cast<char>(std::toupper(cell));
    question += std::isalpha(cell) ? '1' : static_cast<char>(cell);
  }
  // A copy, because shuffling would reorder the shared content. The dice are asked for by level
  // number, so the order belongs to the level.
  std::vector<MapAdditionalReward> gifts = content.gifts;
  call.DiceFor("gifts", level).Shuffle(gifts);

  // At 10 tokens a level and 2 a letter, a wheel of 5 letters pays 20.
  const int tokens = content.tokens_per_level + content.tokens_per_letter * static_cast<int>(letters.size());
  return {.answers = answers,
          .level = level,
          .question = question,
          .type = kDifficulty,
          .word = wheel,
          .tips1Cost = content.hint_prices.at(0),
          .tips2Cost = content.hint_prices.at(1),
          .tips3Cost = content.hint_prices.at(2),
          .reward = {.type = reward_type,
                     .name = std::to_string(level),
                     .income = {tokens, kToken},
                     .cost = {0, kToken},
                     .timestamp = call.now.Timestamp(),
                     .today = call.now.Day(),
                     .cashIncomes = content.rewards_by_hints_used},
          .standardWordReward = content.bonus_word_reward,
          .extraRewards = gifts};
}

// The level must be from 1 to LevelCount(), or at() throws; callers clamp or check it first.
MapConfig Level(Call& call, int level) {
  const WordGameContent& content = call.content.word_game;
  const auto every = [&](int levels) {
    // An interval of 0 turns the videos off, and testing it first avoids a division by zero. With
    // an interval of 3 and a first level of 5, they come at levels 6, 9 and 12.
    return level >= content.first_level_with_videos && levels > 0 && level % levels == 0;
  };
  MapConfig config = Deal(call, Puzzles().at(level - 1), level, kLevelReward);
  if (const SingleTheme* pack = PackOf(call, level)) config.bgurl = pack->bgurl;
  config.viewAdsFirst = every(content.levels_between_entry_videos);
  config.viewAdsDouble = every(content.levels_between_gift_offers);
  return config;
}

std::vector<LevelInfo> Progress(Call& call) {
  return {{.maxLevel = LevelCount(), .type = kDifficulty, .userLevel = LevelsPassed(call)}};
}

// A later level stands for those before it.
void MarkPassed(Call& call, int level) {
  RequireWellFormed(level >= 1 && level <= LevelCount());
  // Progress never goes back: reporting level 3 after level 8 leaves 8.
  call.db.Run("INSERT INTO levels_passed VALUES (?, ?) ON CONFLICT DO UPDATE SET level = max(level, excluded.level)",
              call.player.uid, level);
}

// Takes the leading digits of the name. Without any, or with a number too big for an int, the
// level stays 0 and is refused. "012" and "12" both give 12, so claims are marked under the number
// written anew, not under the name as sent.
int LevelNamedBy(const RewardAction& claim) {
  int level = 0;
  const std::string& name = claim.name;
  std::from_chars(name.data(), name.data() + name.size(), level);
  RequireDue(level >= 1 && level <= LevelCount());
  return level;
}

LevelsData ListLevels(Call& call, const LevelBody& body) {
  LevelsData data{.glevels = Progress(call), .userBaseInfo = call.DescribePlayer()};
  // The range asked for is cut to the levels there are, so one wholly outside gives an empty list.
  for (int level = std::max(body.startLevel, 1); level <= std::min(body.endLevel, LevelCount()); ++level) {
    data.questionDatas.push_back(Level(call, level));
  }
  return data;
}

// The app sends a report again until it hears an answer, so one whose reply was lost comes twice, and counts once.
LevelReportBackData ReportLevel(Call& call, const LevelReportBody& body) {
  // Has to come before MarkPassed, which raises the number compared here; the other way round, no
  // level would count for the tasks.
  if (body.level > LevelsPassed(call)) CountLevelForTasks(call);
  MarkPassed(call, body.level);
  return {.glevels = Progress(call), .userBaseInfo = call.DescribePlayer()};
}

void CheckLevelClaim(Call& call, const RewardAction& claim) {
  // Checks the range, which Level relies on. The claim also marks the level as passed, so progress
  // is kept even if its report has not arrived.
  const int level = LevelNamedBy(claim);
  RequireWithinLevelReward(claim, Level(call, level));
  MarkClaimed(call, kLevelReward, std::to_string(level));
  MarkPassed(call, level);
}

// A pack pays on being entered. The first is entered again, and so pays, after the very last level.
void CheckPackClaim(Call& call, const RewardAction& claim) {
  const SingleTheme* pack = PackOf(call, LevelNamedBy(claim));
  // A pack that starts at level 21 needs 20 levels passed. The null test comes first, as the named
  // level may lie in no pack.
  RequireDue(pack && LevelsPassed(call) >= (pack->start_level == 1 ? LevelCount() : pack->start_level - 1));
  RequireIncome(claim, pack->reward.income);
  // Marked under the pack's first level, so naming any level of the pack leads to the same claim.
  MarkClaimed(call, kPackReward, std::to_string(pack->start_level));
}

void ListPacks(Call& call, BaseData& data) {
  data.glevels = Progress(call);
  // A copy for this player; the loop rewrites its rewards and leaves the shared content alone. The
  // income is read from the old reward before the new one replaces it.
  data.categories = call.content.word_game.packs;
  for (ThemeSeries& series : data.categories->easy) {
    for (SingleTheme& pack : series.sub_categories) {
      pack.reward = {.type = kPackReward,
                     .name = std::to_string(pack.start_level),
                     .income = pack.reward.income,
                     .cost = {0, kToken},
                     .timestamp = call.now.Timestamp(),
                     .today = call.now.Day()};
    }
  }
}

}  // namespace

// The index picks the puzzle and wraps round, so with 100 puzzles 19723 takes number 23. The level
// only labels the result and picks the order of its gifts.
MapConfig ExtraLevel(Call& call, int index, int level, const std::string& type) {
  static const WordFile file("extra_puzzles");
  return Deal(call, file.Lines().at(static_cast<unsigned>(index) % file.Lines().size()), level, type);
}

// Checks a claim against the most the level could pay, since the app adds up the total itself. The
// best hint reward and the best gift each count once. With 20 tokens for the level, 1 a bonus
// word, a best hint reward of 5 and a best gift of 10, the limit is 20 + 400 + 5 + 10 = 435.
void RequireWithinLevelReward(const RewardAction& claim, const MapConfig& level) {
  const auto most = [&](std::string_view unit) {
    std::int64_t for_few_hints = 0, gift = 0;
    for (const GameGoldState& income : level.reward.cashIncomes)
      for_few_hints = std::max(for_few_hints, In(unit, income));
    for (const MapAdditionalReward& offered : level.extraRewards)
      gift = std::max(gift, In(unit, {offered.number, offered.unit}));
    return In(unit, level.reward.income) + kMostBonusWords * In(unit, level.standardWordReward.OrDefault()) +
           for_few_hints + gift;
  };
  // Tokens and cash are limited separately, each as if the best choice had been made for that
  // unit. Stars are never part of a level's reward.
  RequireDue(claim.tokenIncome <= most(kToken) && claim.cashIncome <= most(kCash) && claim.starIncome == 0 &&
             claim.intelligenceIncome <= kMostIntelligence);
}

int LevelsPassed(Call& call) {
  // The configured start is a floor, also for players who have no row yet.
  return std::max(call.db.Value<int>("SELECT level FROM levels_passed WHERE uid = ?", call.player.uid).value_or(0),
                  call.content.word_game.levels_passed_at_start);
}

void AddLevels(Api& api) {
  // One row for each player, holding the highest level passed; the upsert in MarkPassed relies on
  // this key.
  api.Tables("CREATE TABLE IF NOT EXISTS levels_passed (uid INTEGER PRIMARY KEY, level INTEGER)");
  api.Post("/level/levelsData", ListLevels);
  api.Post("/level/report", ReportLevel);
  api.OnClaim(kLevelReward, CheckLevelClaim);
  api.OnClaim(kPackReward, CheckPackClaim);
  api.OnStartData(ListPacks);
}

}  // namespace tumblo::server
