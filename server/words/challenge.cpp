// The daily challenge: a puzzle with a tiger for every day, the stars earned on it, and the month's three milestones.
#include "protocol/challenge.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/core/game_content.h"
#include "server/features/features.h"
#include "server/words/levels.h"
#include "server/words/word_files.h"
#include "server/words/word_rewards.h"

namespace tumblo::server {
namespace {

using std::chrono::sys_days;
using std::chrono::year_month;
using std::chrono::year_month_day;

constexpr const char* kDayReward = "challenge";
constexpr const char* kMonthReward = "challenge_month";
// Differs from 0, which is a day completed without a star.
constexpr int kNotCompleted = -1;
constexpr int kMostStars = 3;

year_month MonthOf(year_month_day date) { return date.year() / date.month(); }
// The first seven characters of the month's first day: "2024-03-01" gives "2024-03".
std::string MonthText(year_month month) { return DayText(month / 1).substr(0, 7); }
int DaysIn(year_month month) { return static_cast<int>(unsigned{(month / std::chrono::last).day()}); }

// The month of a "yyyy-MM" or a "yyyy-MM-dd". Only this one and the one before it are on offer.
year_month OfferedMonth(const Call& call, std::string_view text) {
  const year_month current = MonthOf(call.now.Date());
  // Only the start of the text is compared, so a milestone's name such as "2024-03/10" finds its
  // month too. In January the second candidate is December of the year before.
  for (const year_month month : {current, current - std::chrono::months(1)}) {
    if (text.starts_with(MonthText(month))) return month;
  }
  throw Refusal("That month has no challenges.");
}

// The day of a "yyyy-MM-dd", which has to have begun.
year_month_day PlayableDay(const Call& call, std::string_view text) {
  const year_month month = OfferedMonth(call, text);
  // The text is compared with that of each real day of the month, so "2024-02-30" or a day with
  // something after it finds no match and is refused.
  for (int day = 1; day <= DaysIn(month); ++day) {
    if (DayText(month / day) == text && sys_days(month / day) <= call.now.Date()) return month / day;
  }
  throw Refusal("That day's challenge is not open.");
}

// Counts the words in a grid whose rows are split by '-' and whose empty cells are '0'. A word
// begins at a cell with none before it and one after it, across or down, so a lone letter is no
// word. In "AB-0C", A begins AB across and B begins BC down, which makes 2.
int CountWords(std::string_view grid) {
  const std::vector<std::string_view> rows = Split(grid, '-');
  const auto is_cell = [&](int x, int y) {
    // The row is checked before its length, and rows may differ in length; outside the grid counts
    // as empty.
    return y >= 0 && y < std::ssize(rows) && x >= 0 && x < std::ssize(rows[y]) && rows[y][x] != '0';
  };
  int words = 0;
  for (int y = 0; y < std::ssize(rows); ++y) {
    for (int x = 0; x < std::ssize(rows[y]); ++x) {
      if (!is_cell(x, y)) continue;
      words += !is_cell(x - 1, y) && is_cell(x + 1, y);
      words += !is_cell(x, y - 1) && is_cell(x, y + 1);
    }
  }
  return words;
}

// The app keeps its progress by level number, so that is the date written as one number.
MapConfig PuzzleOf(Call& call, year_month_day date) {
  // The days since 1970, so that successive dates take successive puzzles: 2024-01-01 is day
  // 19723, and its level number is 20240101.
  const int index = static_cast<int>(sys_days(date).time_since_epoch().count());
  const int level = int{date.year()} * 10'000 + static_cast<int>(unsigned{date.month()} * 100 + unsigned{date.day()});
  MapConfig puzzle = ExtraLevel(call, index, level, kDayReward);
  // ExtraLevel names the reward after the level number, but a claim for the day is looked up by
  // its date.
  puzzle.reward.name = DayText(date);

  std::string question = puzzle.question;
  std::vector<std::size_t> cells;
  // Gathers the position of each letter cell; one of them becomes the tiger's, marked '2'. The
  // dice are given the level number alone, so the choice depends on the date and not on the
  // player.
  for (std::size_t at = 0; (at = question.find('1', at)) != question.npos; ++at) cells.push_back(at);
  question[Dice({static_cast<std::uint64_t>(level)}).OneOf(cells)] = '2';
  puzzle.question = question;
  return puzzle;
}

OneDailyChallengeData Describe(Call& call, year_month_day date) {
  const MapConfig puzzle = PuzzleOf(call, date);
  const int star =
      call.db.Value<int>("SELECT star FROM challenges WHERE uid = ? AND day = ?", call.player.uid, DayText(date))
          .value_or(kNotCompleted);
  // Every word can catch one tiger, so three stars allow for one that misses.
  const int words = CountWords(puzzle.answers);
  // The star thresholds for 8 words are 2, 4 and 7. A day reported with 0 stars has a row and so
  // counts as done.
  return {.done = star != kNotCompleted,
          .question = puzzle,
          .star = star,
          .starValues = {words / 3, (words + 1) / 2, words - 1},
          .today = DayText(date)};
}

int DaysCompleted(Call& call, year_month month) {
  // A count gives a row even when nothing matches, so the value is there to dereference. Days with
  // 0 stars are counted.
  return *call.db.Value<int>("SELECT count(*) FROM challenges WHERE uid = ? AND substr(day, 1, 7) = ?", call.player.uid,
                             MonthText(month));
}

std::vector<TaskData> Milestones(Call& call, year_month month) {
  std::vector<TaskData> milestones;
  // The last milestone is the whole month, so in a February of 28 days the targets are 10, 20 and
  // 28. The name holds the month, as in "2024-02/10", which keeps the claims of different months
  // apart.
  for (const int days : {10, 20, DaysIn(month)}) {
    const std::string name = fmt::format("{}/{}", MonthText(month), days);
    // The income is looked up before the entry is added, so size() is still this milestone's
    // index, from 0 to 2; month_rewards needs at least three entries, or at() throws.
    milestones.push_back({.cost = {0, kToken},
                          .currentNum = DaysCompleted(call, month),
                          .received = IsClaimed(call, kMonthReward, name),
                          .income = call.content.word_game.month_rewards.at(milestones.size()),
                          .name = name,
                          .targetNum = days,
                          .timestamp = call.now.Timestamp(),
                          .title = fmt::format("Complete {} challenges", days),
                          .today = call.now.Day(),
                          .type = kMonthReward});
  }
  return milestones;
}

DailyChallengeData ListMonth(Call& call, const DailyChallengeBody& body) {
  const year_month month = OfferedMonth(call, body.month);
  DailyChallengeData data{.month = MonthText(month),
                          .monthChallengedCount = DaysCompleted(call, month),
                          .monthDaysCount = DaysIn(month),
                          .taskRewards = Milestones(call, month),
                          .today = call.now.Day(),
                          .userBaseInfo = call.DescribePlayer()};
  // The current month is listed up to today, the previous one in full.
  for (int day = 1; day <= DaysIn(month) && sys_days(month / day) <= call.now.Date(); ++day) {
    data.dailyDataList.push_back(Describe(call, month / day));
  }
  return data;
}

Nothing ReportStars(Call& call, const ReportChallengeStarBody& body) {
  RequireWellFormed(body.star >= 0 && body.star <= kMostStars);
  // Keeps the best result: 2 stars reported after 3 leave 3, so a repeated report changes nothing.
  // The day is checked while the arguments are made, before anything is written.
  call.db.Run("INSERT INTO challenges VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET star = max(star, excluded.star)",
              call.player.uid, DayText(PlayableDay(call, body.today)), body.star);
  return {};
}

void CheckDayClaim(Call& call, const RewardAction& claim) {
  // The puzzle is built again from the date, so the limits come from the server's own figures.
  // PlayableDay accepts only the exact text of a day, so one day cannot be marked under two
  // spellings.
  RequireWithinLevelReward(claim, PuzzleOf(call, PlayableDay(call, claim.name)));
  MarkClaimed(call, kDayReward, claim.name);
}

void CheckMilestoneClaim(Call& call, const RewardAction& claim) {
  // The milestones are worked out afresh, so the count and the income checked are the current
  // ones. The name must match in full, since OfferedMonth looks only at its start.
  const std::vector<TaskData> milestones = Milestones(call, OfferedMonth(call, claim.name));
  const auto milestone = std::ranges::find(milestones, claim.name, &TaskData::name);
  RequireDue(milestone != milestones.end() && milestone->currentNum >= milestone->targetNum);
  RequireIncome(claim, milestone->income);
  MarkClaimed(call, kMonthReward, claim.name);
}

}  // namespace

void AddChallenge(Api& api) {
  // The key of player and day is what ReportStars runs into when a day is reported again.
  api.Tables("CREATE TABLE IF NOT EXISTS challenges (uid INTEGER, day TEXT, star INTEGER, PRIMARY KEY (uid, day))");
  api.Post("/daily/challengeData", ListMonth);
  api.Post("/daily/reportChallenge", ReportStars);
  api.OnClaim(kDayReward, CheckDayClaim);
  api.OnClaim(kMonthReward, CheckMilestoneClaim);
}

}  // namespace tumblo::server
