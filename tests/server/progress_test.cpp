/*
 * Plays one player's progress against the server by its requests: tasks, daily check-ins,
 * leaderboards and uploaded pictures. A reward is first read from a reply and then claimed by a
 * second request that repeats its type, name and amount, and the tests check that it pays once and
 * no more than it says. Days pass only when a test moves `hours_since_1970`, so the order of
 * claims and clock steps matters. Requests are often sent twice, as an app does when a reply is
 * lost, and must count once.
 */
#include "protocol/leaderboard.h"
#include "protocol/profile.h"
#include "protocol/rewards.h"
#include "server/core/files.h"
#include "tests/support/server_test.h"

namespace tumblo::server {
namespace {

class ProgressServerTest : public ServerTest {
 protected:
  // Returns the reply's code, where 0 means paid. The amount goes into the token or the cash field
  // by the reward's unit, and `extra_tokens` makes the claim ask for more than is due.
  template <class Reward>
  int Claim(const Reward& reward, int extra_tokens = 0) {
    const bool cash = reward.income.unit == "cash";
    return Post("/reward/add", AddActionBody{.action = {.uid = caller.uid,
                                                        .type = reward.type,
                                                        .name = reward.name,
                                                        .tokenIncome = (cash ? 0 : reward.income.number) + extra_tokens,
                                                        .cashIncome = cash ? reward.income.number : 0}})
        .code;
  }

  AllTaskDatas Tasks() { return *Post<AllTaskDatas>("/task/gameTasks").data; }
  Reply<DoCheckInBackData> CheckIn() { return Post<DoCheckInBackData>("/account/doCheckIn", CheckInBody{}); }

  Reply<UpHeadImgBackData> Upload(const std::string& token, const std::string& file) {
    // The name and type of the file part are the same for whatever bytes are sent, so a test that
    // sends bad bytes is refused for the bytes themselves.
    const httplib::MultipartFormDataItems form = {{"uid", std::to_string(caller.uid), "", ""},
                                                  {"userToken", token, "", ""},
                                                  {"file", file, "a.png", "image/png"}};
    return FromJson<Reply<UpHeadImgBackData>>(client->Post("/media/upload", form)->body).value();
  }
};

TEST_F(ProgressServerTest, DailyTasksStartAfreshAndLastingOnesLeadOn) {
  EXPECT_NE(Claim(Tasks().dailyTasks.at(0)), 0) << "not earned yet";
  for (int level = 1; level <= 10; ++level) Post<LevelReportBackData>("/level/report", LevelReportBody{.level = level});
  // As after a lost reply.
  Post<LevelReportBackData>("/level/report", LevelReportBody{.level = 10});
  const AllTaskDatas done = Tasks();
  for (const TaskData& task : {done.dailyTasks.at(0), done.routineTasks.at(0)}) {
    // This comes first to show that a refused claim leaves the reward to be had by the next one.
    EXPECT_NE(Claim(task, 1), 0) << "more than it pays";
    EXPECT_EQ(Claim(task), 0);
    EXPECT_NE(Claim(task), 0) << "a second time";
  }
  EXPECT_TRUE(Tasks().dailyTasks.at(0).received);

  hours_since_1970 += 24;
  const AllTaskDatas next_day = Tasks();
  EXPECT_FALSE(next_day.dailyTasks.at(0).received);
  EXPECT_EQ(next_day.dailyTasks.at(0).currentNum, 0);
  // The lasting task keeps its 10 after the day changes, though eleven reports were sent, and with
  // its first goal paid it now aims at 25. The daily task is back at 0.
  EXPECT_EQ(next_day.routineTasks.at(0).currentNum, 10);
  EXPECT_EQ(next_day.routineTasks.at(0).targetNum, 25);
}

TEST_F(ProgressServerTest, CheckInPaysByItsCycleAndAMissedDayStartsItAgain) {
  // Eight days cover the cycle of seven and the first day of the next, which pays 50 again. The
  // third and seventh days pay cash, 10 + 50 = 60, and the others pay tokens, 660 in all.
  for (const int amount : {50, 80, 10, 120, 160, 200, 50, 50}) {
    // Read before the check-in, because the rule is found from the days already done: 0 days gives
    // rule 1, 6 gives rule 7, and 7 gives rule 1 again.
    const CheckInData state = *StartData().checkInData;
    const DoCheckInReward reward = *CheckIn().data->reward;
    EXPECT_EQ(reward.income.number, amount);
    EXPECT_EQ(state.checkInRewardRules.at(state.continueCheckInDays % 7 + 1).unit, reward.income.unit);
    // As after a lost reply: the same reward, and the same streak.
    const DoCheckInBackData again = *CheckIn().data;
    EXPECT_EQ(again.reward->income.number, amount);
    EXPECT_EQ(again.reward->name, reward.name);
    EXPECT_EQ(again.checkInData->continueCheckInDays, state.continueCheckInDays + 1);
    EXPECT_EQ(Claim(reward), 0);
    EXPECT_NE(Claim(reward), 0);
    // Until the reward is claimed a repeated check-in gets the same answer; once it is paid, the
    // day is closed.
    EXPECT_NE(CheckIn().code, 0);
    hours_since_1970 += 24;
  }
  EXPECT_EQ(Player().token, 500 + 660);
  EXPECT_EQ(Player().cash, 60);
  // The loop has already moved on to the day after the last check-in. This step leaves that day
  // without one, so the streak begins again at 1.
  hours_since_1970 += 24;
  EXPECT_EQ(CheckIn().data->checkInData->continueCheckInDays, 1);
}

TEST_F(ProgressServerTest, ThePlayerClimbsTheBoardsWithWhatTheyEarn) {
  const auto board = [&](const char* path) { return *Post<LeaderboardBackData>(path, LeaderboardBody{}).data; };
  const int before = board("/account/dailyboard").selfRank;
  ASSERT_EQ(Claim(*CheckIn().data->reward), 0);
  // A smaller rank is a higher place.
  EXPECT_LT(board("/account/dailyboard").selfRank, before);
  const LeaderboardBackData overall = board("/account/leaderboard");
  EXPECT_TRUE(std::ranges::is_sorted(overall.userRankList, std::greater(), &LeaderboardPlayer::token));
  // Ranks here count from 1, hence the step back to an index.
  EXPECT_EQ(overall.userRankList.at(overall.selfRank - 1).name, Player().name);
}

TEST_F(ProgressServerTest, AnUploadIsCheckedKeptAndServedBack) {
  const std::string token = server->Settings().upload_token;
  const std::string png = ReadFile(AssetsFolder() / "Pictures/server/avatar.png").value();
  std::string too_wide = png, too_heavy = png;
  // In a PNG the width is a big-endian number that starts at byte 16, so this makes the picture
  // over two billion pixels wide while the rest of its header stays as it was.
  too_wide[16] = '\x7f';
  too_heavy.insert(100, 600'000, 'x');
  EXPECT_NE(Upload("guess", png).code, 0);
  for (const std::string& bad : {std::string("GIF89a"), png.substr(0, 100), too_wide, too_heavy}) {
    EXPECT_NE(Upload(token, bad).code, 0);
  }

  const std::string address = Upload(token, png).data->imageUrl;
  // A picture must be one that the server has taken in; an address elsewhere is refused.
  EXPECT_NE(Post("/account/modify", EditProfileBody{.avatar = "https://example.com/a.png"}).code, 0);
  ASSERT_EQ(Post("/account/modify", EditProfileBody{.name = " Ada ", .avatar = address}).code, 0);
  Restart();
  // The empty name leaves the stored one in place, so the reply shows what outlived the restart:
  // "Ada" without the spaces, and the uploaded picture.
  const PlayerInfo player = *Post("/account/modify", EditProfileBody{.name = "", .email = "a@b.com"}).data;
  EXPECT_EQ(player.name, "Ada");
  EXPECT_EQ(player.avatar, address);
  EXPECT_EQ(client->Get(address.substr(address.find("/media/")))->body, png);
}

// The upload token comes with every app, so nothing stops uploads for any player; they must not fill the disk.
TEST_F(ProgressServerTest, UploadsThatAreNotTakenDoNotPileUp) {
  const std::string token = server->Settings().upload_token;
  const std::string png = ReadFile(AssetsFolder() / "Pictures/server/avatar.png").value();
  // The number put in at byte 100 makes each upload a different file, while the start of the
  // picture stays intact.
  const auto upload = [&](int nth) { return Upload(token, std::string(png).insert(100, std::to_string(nth))); };
  const auto served = [&](const std::string& address) {
    return client->Get(address.substr(address.find("/media/")))->status == 200;
  };

  const std::string in_use = upload(0).data->imageUrl;
  ASSERT_EQ(Post("/account/modify", EditProfileBody{.avatar = in_use}).code, 0);
  std::vector<std::string> others;
  for (int nth = 1; nth <= 20; ++nth) others.push_back(upload(nth).data->imageUrl);
  // The picture in use is the oldest of the 21, so its age alone does not remove it. The first of
  // the unused ones is gone, and the newest can still be chosen.
  EXPECT_TRUE(served(in_use));
  EXPECT_FALSE(served(others.front()));
  EXPECT_TRUE(served(others.back()));
  EXPECT_EQ(Post("/account/modify", EditProfileBody{.avatar = others.back()}).code, 0);
}

}  // namespace
}  // namespace tumblo::server
