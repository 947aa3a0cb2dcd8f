// The daily challenge and versus play, as the server keeps them.
#include <gmock/gmock.h>

#include <set>

#include "protocol/challenge.h"
#include "protocol/versus.h"
#include "tests/support/server_test.h"

namespace tumblo::server {
namespace {

class ModesTest : public ServerTest {
 protected:
  // Asks for one month, written as "2026-03". The whole reply is returned, so a test can read
  // either its code or its data.
  Reply<DailyChallengeData> Month(const std::string& month) {
    return Post<DailyChallengeData>("/daily/challengeData", DailyChallengeBody{.month = month});
  }
  bool ReportStars(const std::string& day, int star) {
    return Post("/daily/reportChallenge", ReportChallengeStarBody{.today = day, .star = star}).code == 0;
  }
  // Sends the amount as the player's own claim, so a test can ask for more than the reward pays
  // and expect a refusal.
  bool Claim(const OptionalText& type, const OptionalText& name, int tokens) {
    const RewardAction action{.uid = caller.uid, .type = type, .name = name, .tokenIncome = tokens};
    return Post("/reward/add", AddActionBody{.action = action}).code == 0;
  }
  bool Claim(const TaskData& task) { return Claim(task.type, task.name, task.income.number); }

  VSBaseData Hall() { return *Post<VSBaseData>("/against/baseData").data; }
  // `ended` tells matches apart: the same scores sent again with the same value stand for one
  // match reported twice.
  Reply<VSBaseData> ReportMatch(int score, int opponent, std::int64_t ended = 0) {
    return Post<VSBaseData>(
        "/against/report",
        VSReportBody{.selfUid = caller.uid, .selfScore = score, .opponentUid = opponent, .endTimestamp = ended});
  }
};

TEST_F(ModesTest, EveryDayOfAYearHasItsOwnPuzzleWithOneTigerAndRisingThresholds) {
  hours_since_1970 += 296 * 24;  // New Year's Day
  std::set<std::string> grids;
  for (int month = 1; month <= 12; ++month) {
    const std::string name = fmt::format("2027-{:02}", month);
    // The month is first asked for only to learn its length. That moves the clock to the first of
    // the next month, so the list read below is of a month whose days are all past.
    hours_since_1970 += Month(name).data->monthDaysCount * 24;
    const DailyChallengeData data = *Month(name).data;
    for (const OneDailyChallengeData& day : data.dailyDataList) {
      grids.insert(day.question->answers);
      EXPECT_EQ(std::ranges::count(day.question->question.Str(), '2'), 1) << day.today.Str();
      const std::vector<int>& t = day.starValues;
      EXPECT_TRUE(0 < t.at(0) && t.at(0) < t.at(1) && t.at(1) < t.at(2)) << day.today.Str();
    }
  }
  // A set drops duplicates, so 365 grids mean that no two days of 2027 share one and that no day
  // is missing.
  EXPECT_EQ(grids.size(), 365u);
}

TEST_F(ModesTest, ADayKeepsItsBestStarsAndPaysOnce) {
  EXPECT_TRUE(ReportStars("2026-03-11", 3));
  // A poorer result is accepted but must not replace the 3 stars, as the check after the restart
  // shows.
  EXPECT_TRUE(ReportStars("2026-03-11", 1));
  // Today is 2026-03-11. Refused are tomorrow, a day in January, a date that does not exist, a
  // month without a day, and no date.
  for (const char* closed : {"2026-03-12", "2026-01-31", "2026-02-30", "2026-03", ""}) {
    EXPECT_FALSE(ReportStars(closed, 1)) << closed;
  }
  EXPECT_FALSE(ReportStars("2026-03-10", 4));

  Restart();
  const DailyChallengeData march = *Month("2026-03").data;
  EXPECT_EQ(march.monthChallengedCount, 1);
  // The list counts from 0, so index 9 is the 10th, whose 4 stars were refused and left no trace,
  // and index 10 is the 11th.
  EXPECT_EQ(march.dailyDataList.at(9).star, -1);
  EXPECT_EQ(march.dailyDataList.at(10).star, 3);

  const MapReward reward = march.dailyDataList.at(10).question->reward;
  // A claim for too much is refused without using up the reward, which the next line still gets.
  EXPECT_FALSE(Claim(reward.type, reward.name, 1'000'000));
  EXPECT_TRUE(Claim(reward.type, reward.name, reward.income.number));
  EXPECT_FALSE(Claim(reward.type, reward.name, reward.income.number));
}

TEST_F(ModesTest, AMilestoneIsPaidOnceWhenItsDaysAreDone) {
  const TaskData ten_days = Month("2026-03").data->taskRewards.at(0);
  for (int day = 1; day <= 10; ++day) {
    // The claim comes before the day's report, so the last pass tries it with nine days done.
    EXPECT_FALSE(Claim(ten_days));
    ReportStars(fmt::format("2026-03-{:02}", day), 1);
  }
  EXPECT_TRUE(Claim(ten_days));
  EXPECT_FALSE(Claim(ten_days));
  EXPECT_TRUE(Month("2026-03").data->taskRewards.at(0).received);
  EXPECT_EQ(Month("2026-02").data->monthChallengedCount, 0);
}

TEST_F(ModesTest, TheLadderFollowsTheBestScoreAndSixWinsFillTheBox) {
  const VSBaseData start = Hall();
  EXPECT_EQ(start.selfInfo->rank, std::ssize(start.userRanks) - 1);
  EXPECT_NE(Post<VSChangeMatcherData>("/against/randomMatch").data->opponentInfo->uid, start.opponentInfo->uid);

  const AgainstUserInfo leader = start.userRanks.front();
  // A draw puts the player level with the leader but ranked behind them, at 1 counting from 0, and
  // is no win.
  const VSBaseData drawn = *ReportMatch(leader.score, leader.uid).data;
  EXPECT_EQ(drawn.selfInfo->rank, 1);
  EXPECT_EQ(drawn.milesReword->currentNum, 0);
  EXPECT_NE(ReportMatch(1'000'000, leader.uid).code, 0);
  EXPECT_NE(ReportMatch(10, 987).code, 0);
  EXPECT_NE(ReportMatch(leader.score + 1, caller.uid).code, 0) << "the player is nobody's opponent";
  EXPECT_EQ(Hall().milesReword->currentNum, 0);

  for (int win = 0; win < 6; ++win) {
    EXPECT_FALSE(Claim(*Hall().milesReword));
    // The scores fall from 6 above the leader to 1 above. Each one wins, but the first stays the
    // best, which the ladder must keep.
    ReportMatch(leader.score + 6 - win, leader.uid, 1000 + win);
    // As after a lost reply.
    EXPECT_EQ(ReportMatch(leader.score + 6 - win, leader.uid, 1000 + win).data->milesReword->currentNum, win + 1);
  }
  const VSBaseData top = Hall();
  EXPECT_EQ(top.selfInfo->rank, 0);
  EXPECT_EQ(top.selfInfo->score, leader.score + 6);
  EXPECT_NE(top.opponentInfo->uid, caller.uid);
  EXPECT_TRUE(Claim(*top.milesReword));
  EXPECT_FALSE(Claim(*top.milesReword));
  // Paying the box empties it, so the count starts again from 0.
  EXPECT_EQ(Hall().milesReword->currentNum, 0);
}

}  // namespace
}  // namespace tumblo::server
