// Matches against stored scores: the ladder of best scores, the choice of an opponent, and the box that wins fill.
#include "protocol/versus.h"

#include <algorithm>

#include "server/core/game_content.h"
#include "server/features/features.h"
#include "server/words/levels.h"
#include "server/words/rivals.h"
#include "server/words/word_rewards.h"

namespace tumblo::server {
namespace {

constexpr const char* kVersus = "versus";
constexpr const char* kBoxReward = "win_box";
constexpr int kWinsPerBox = 6;
// Opponents come from this many of the places just above the player.
constexpr int kOpponentsInReach = 4;
// More than the words of any puzzle are worth. The seconds left come on top, twice.
constexpr int kMostWordPoints = 200;
// The day's match is half a year away from its challenge, and its number is no level's and no date.
constexpr int kPuzzleOffset = 183;
constexpr int kFirstLevelNumber = 1'000'000;

struct Standing {
  int best = 0;
  int wins = 0;   // towards the next box
  int boxes = 0;  // opened so far
  int turns = 0;  // how often the opponent has changed
};

Standing Load(Call& call) {
  const auto row =
      call.db.Row<int, int, int, int>("SELECT best, wins, boxes, turns FROM versus WHERE uid = ?", call.player.uid);
  if (!row) return {};
  const auto [best, wins, boxes, turns] = *row;
  return {best, wins, boxes, turns};
}

void Save(Call& call, const Standing& standing) {
  call.db.Run("INSERT OR REPLACE INTO versus VALUES (?, ?, ?, ?, ?)", call.player.uid, standing.best, standing.wins,
              standing.boxes, standing.turns);
}

// A score has to be beaten: the player stands below a rival with the same.
std::vector<AgainstUserInfo> Ladder(Call& call, const Standing& standing) {
  std::vector<AgainstUserInfo> ladder;
  for (const Rival& rival : Rivals(call)) {
    ladder.push_back({.avatar = rival.avatar, .name = rival.name, .score = rival.versus_score, .uid = rival.uid});
  }
  const PlayerInfo player = call.DescribePlayer();
  ladder.push_back({.avatar = player.avatar, .name = player.name, .score = standing.best, .uid = player.uid});
  std::ranges::stable_sort(ladder, std::greater(), &AgainstUserInfo::score);
  for (int rank = 0; AgainstUserInfo & entry : ladder) entry.rank = rank++;
  return ladder;
}

// Near the top, those just below make up the number.
AgainstUserInfo Opponent(Call& call, std::vector<AgainstUserInfo> ladder, int own_rank, const Standing& standing) {
  ladder.erase(ladder.begin() + own_rank);
  ladder.erase(ladder.begin(), ladder.begin() + std::max(own_rank - kOpponentsInReach, 0));
  ladder.resize(std::min<std::size_t>(ladder.size(), kOpponentsInReach));
  call.DiceFor("opponents", own_rank).Shuffle(ladder);
  return ladder.at(standing.turns % ladder.size());
}

TaskData WinBox(Call& call, const Standing& standing) {
  const std::vector<GameGoldState>& rewards = call.content.word_game.win_box_rewards;
  return {.cost = {0, kToken},
          .currentNum = standing.wins,
          .income = rewards.at(standing.boxes % rewards.size()),
          .name = std::to_string(standing.boxes),
          .targetNum = kWinsPerBox,
          .timestamp = call.now.Timestamp(),
          .title = "Win box",
          .today = call.now.Day(),
          .type = kBoxReward};
}

VSBaseData Hall(Call& call, const Common& = {}) {
  const Standing standing = Load(call);
  const std::vector<AgainstUserInfo> ladder = Ladder(call, standing);
  const AgainstUserInfo& self = *std::ranges::find(ladder, call.player.uid, &AgainstUserInfo::uid);
  const int day = static_cast<int>(call.now.Date().time_since_epoch().count());
  return {.opponentInfo = Opponent(call, ladder, self.rank, standing),
          .selfInfo = self,
          .questionData = ExtraLevel(call, day + kPuzzleOffset, kFirstLevelNumber + day, kVersus),
          .userRanks = ladder,
          .milesReword = WinBox(call, standing)};
}

VSChangeMatcherData NextOpponent(Call& call, const Common&) {
  Standing standing = Load(call);
  ++standing.turns;
  Save(call, standing);
  const VSBaseData hall = Hall(call);
  return {.opponentInfo = hall.opponentInfo, .selfInfo = hall.selfInfo};
}

// The ladder says what the opponent's score is, whatever the report does. The player stands on it too, but is never
// an opponent: beating one's own best would count as a win.
VSBaseData ReportMatch(Call& call, const VSReportBody& body) {
  Standing standing = Load(call);
  const std::vector<AgainstUserInfo> ladder = Ladder(call, standing);
  const auto opponent = std::ranges::find(ladder, body.opponentUid, &AgainstUserInfo::uid);
  const int most = kMostWordPoints + 2 * call.content.start.conf->againstLimitSeconds;
  RequireWellFormed(body.selfUid == call.player.uid && opponent != ladder.end() && opponent->uid != call.player.uid &&
                    body.selfScore >= 0 && body.selfScore <= most);
  // The app sends a report again until it hears an answer, so one whose reply was lost comes twice, and counts once.
  // One that names no moment counts as it comes.
  if (body.endTimestamp != 0 &&
      call.db.Run("INSERT OR IGNORE INTO versus_reports VALUES (?, ?)", call.player.uid, body.endTimestamp) == 0) {
    return Hall(call);
  }
  if (body.selfScore > opponent->score) {
    standing.wins = std::min(standing.wins + 1, kWinsPerBox);
    ++standing.turns;
  }
  standing.best = std::max(standing.best, static_cast<int>(body.selfScore));
  Save(call, standing);
  return Hall(call);
}

void CheckBoxClaim(Call& call, const RewardAction& claim) {
  Standing standing = Load(call);
  const TaskData box = WinBox(call, standing);
  RequireDue(claim.name == box.name && standing.wins == kWinsPerBox);
  RequireIncome(claim, box.income);
  standing.wins = 0;
  ++standing.boxes;
  Save(call, standing);
}

}  // namespace

void AddVersus(Api& api) {
  api.Tables(R"(
    CREATE TABLE IF NOT EXISTS versus (
      uid INTEGER PRIMARY KEY, best INTEGER, wins INTEGER, boxes INTEGER, turns INTEGER);
    CREATE TABLE IF NOT EXISTS versus_reports (uid INTEGER, ended INTEGER, PRIMARY KEY (uid, ended)))");
  api.Post("/against/baseData", Hall);
  api.Post("/against/randomMatch", NextOpponent);
  api.Post("/against/report", ReportMatch);
  api.OnClaim(kBoxReward, CheckBoxClaim);
}

}  // namespace tumblo::server
