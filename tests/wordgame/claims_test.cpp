// A level's win and its reward are reported until the server answers, across failures and kills, and paid once.
#include <gmock/gmock.h>

#include "tests/support/word_moves.h"
#include "tests/support/word_test.h"

namespace tumblo {
namespace {

using server::Response;

constexpr char kRewardAdd[] = "/reward/add";
constexpr char kLevelReport[] = "/level/report";
constexpr char kVideoReward[] = "/reward/watchVideoReward";
constexpr char kDoCheckIn[] = "/account/doCheckIn";
const Options kWords{.game = GameKind::Words};

void OpenHome(AppRun& run) {
  run.app.Server().EditContent([](server::GameContent& content) { content.word_progress.check_in_rewards.clear(); });
  run.Play("until Home/GoGame");
}

// With no hint and no bonus word.
void WinFirstLevel(AppRun& run) {
  run.Play("tap Home/GoGame");
  ASSERT_TRUE(run.RunUntil([] { return AppRun::IsShown("tile"); }));
  for (const std::string& word : Answers()) {
    run.Play("wait 6.5");  // the hand shows each word first
    Swipe(run, word);
  }
}

// What the server holds once the first level has been paid, and only once.
std::pair<int, int> PaidForFirstLevel() {
  const server::StartingWallet start = server::LoadGameContent("").starting_wallet;
  const MapReward& reward = WordZone::MapConfigs.at(1).reward;
  EXPECT_EQ(reward.cashIncomes.at(0).unit.Str(), "cash");
  return {start.token + reward.income.number, start.cash + reward.cashIncomes.at(0).number};
}

// The server's passed level, and its wallet, are those the game shows.
void ExpectOnePaidWin(AppRun& run) {
  EXPECT_EQ(WordZone::PassLevel, 1);
  const std::optional<PlayerInfo> stored = StoredPlayer(run);
  ASSERT_TRUE(stored);
  EXPECT_EQ(std::pair(stored->token, stored->cash), PaidForFirstLevel());
  PlayerInfoManager& held = PlayerInfoManager::Instance();
  EXPECT_EQ(held.GetGameCurrency(GameCurrencyType::Gold), stored->token);
  EXPECT_EQ(held.GetGameCurrency(GameCurrencyType::Cash), stored->cash);
  EXPECT_EQ(held.GetGameCurrency(GameCurrencyType::Intelligence), stored->intelligence);
  EXPECT_GT(stored->intelligence, 0);

  std::optional<int> passed;
  Request<LevelsData>("/level/levelsData", LevelBody{.type = "easy"})
      .Send({kNoOwner, [&](const Outcome<LevelsData>& outcome) {
               if (outcome.Ok() && !outcome.data.glevels.empty()) passed = outcome.data.glevels.front().userLevel;
             }});
  ASSERT_TRUE(run.RunUntil([&] { return passed.has_value(); }));
  EXPECT_EQ(passed, 1) << "on the server";
}

const TrafficFault kFaults[] = {
    {"Unavailable", [](Traffic& traffic) { traffic.Answer(kRewardAdd, {Response::Status(503)}); }},
    // It is paid, and the claim sent again is refused.
    {"ReplyLost", [](Traffic& traffic) { traffic.LoseReplies(kRewardAdd, 1); }},
};

class FailedClaim : public testing::TestWithParam<TrafficFault> {};

TEST_P(FailedClaim, OfAWinIsSentAgainAndPaidOnce) {
  const TemporaryFolder folder;
  AppRun run(folder.Path(), kWords);
  Traffic traffic(run.app.Server());
  OpenHome(run);
  GetParam().strike(traffic);
  WinFirstLevel(run);
  run.Play("until WinShow\nwait 3");
  run.Picture(fmt::format("words_win_claim_{}", GetParam().name));
  EXPECT_EQ(traffic.Count(kRewardAdd), 2);
  ExpectOnePaidWin(run);
}

INSTANTIATE_TEST_SUITE_P(, FailedClaim, testing::ValuesIn(kFaults), [](const auto& test) { return test.param.name; });

const KillPoint kKillPoints[] = {
    {"BeforeTheReportArrives", kLevelReport, false},
    {"AfterTheReport", kLevelReport, true},
    {"BeforeTheClaimArrives", kRewardAdd, false},
    {"AfterTheClaim", kRewardAdd, true},
};

class KilledWin : public testing::TestWithParam<KillPoint> {};

TEST_P(KilledWin, IsReportedAndPaidOnceAfterTheRestart) {
  const KillPoint& kill = GetParam();
  const TemporaryFolder folder;
  InOwnProcess([&] {
    AppRun run(folder.Path(), kWords);
    OpenHome(run);
    KillAt(run, kill);
    WinFirstLevel(run);
    AwaitKill(run);
  });

  AppRun run(folder.Path(), kWords);
  Traffic traffic(run.app.Server());
  // A report still on the device waits a little longer, and the level shows as passed meanwhile.
  traffic.Answer(kLevelReport, {Response::Status(503), Response::Status(503)});
  OpenHome(run);
  EXPECT_EQ(WordZone::PassLevel, 1);
  if (kill.path == kLevelReport && !kill.served) run.Picture("words_home_while_a_kept_report_waits");
  run.Play("wait 5");
  EXPECT_LE(traffic.Count(kRewardAdd), 1);
  ExpectOnePaidWin(run);
}

INSTANTIATE_TEST_SUITE_P(, KilledWin, testing::ValuesIn(kKillPoints), [](const auto& test) { return test.param.name; });

// A free-token video's ticket, and its claim, reach the server after a kill at any of their steps.
const KillPoint kVideoKillPoints[] = {
    {"BeforeTheTicketArrives", kVideoReward, false},
    {"AfterTheTicket", kVideoReward, true},
    {"AfterTheClaim", kRewardAdd, true},
};

class KilledVideo : public testing::TestWithParam<KillPoint> {};

TEST_P(KilledVideo, IsPaidOnceAfterTheRestart) {
  const KillPoint& kill = GetParam();
  const TemporaryFolder folder;
  InOwnProcess([&] {
    AppRun run(folder.Path(), kWords);
    OpenHome(run);
    ASSERT_TRUE(run.RunUntil(HasRewardVideo));
    KillAt(run, kill);
    run.Play("tap Home/Gold\nwait 0.5\ntap watchgoldads\nuntil SampleVideo");
    WatchVideo(run.app);
    AwaitKill(run);
  });

  AppRun run(folder.Path(), kWords);
  Traffic traffic(run.app.Server());
  OpenHome(run);
  run.Play("wait 5");
  EXPECT_LE(traffic.Count(kRewardAdd), 1);
  const int paid = server::LoadGameContent("").starting_wallet.token + WordZone::AdFreeTokenWorth;
  EXPECT_EQ(StoredPlayer(run)->token, paid);
  EXPECT_EQ(PlayerInfoManager::Instance().GetGameCurrency(GameCurrencyType::Gold), paid);
  run.Play(fmt::format("expect Home/golds {}", paid));
}

INSTANTIATE_TEST_SUITE_P(, KilledVideo, testing::ValuesIn(kVideoKillPoints),
                         [](const auto& test) { return test.param.name; });

// A check-in and its claim reach the server after a kill at any of their steps, and the pop-up is not offered again.
const KillPoint kCheckInKillPoints[] = {
    {"BeforeTheCheckInArrives", kDoCheckIn, false},
    {"AfterTheCheckIn", kDoCheckIn, true},
    {"AfterTheClaim", kRewardAdd, true},
};

class KilledCheckIn : public testing::TestWithParam<KillPoint> {};

TEST_P(KilledCheckIn, PaysTheDayOnceAfterTheRestart) {
  const KillPoint& kill = GetParam();
  const TemporaryFolder folder;
  InOwnProcess([&] {
    AppRun run(folder.Path(), kWords);
    KillAt(run, kill);
    run.Play("until CheckIn/Red\ntap Red\nuntil Collect\nwait 0.3\ntap Collect");
    AwaitKill(run);
  });

  AppRun run(folder.Path(), kWords);
  Traffic traffic(run.app.Server());
  run.Play("until Home/GoGame\nwait 5");
  EXPECT_FALSE(AppRun::IsShown("CheckIn"));
  EXPECT_LE(traffic.Count(kDoCheckIn), 1);
  EXPECT_LE(traffic.Count(kRewardAdd), 1);
  const server::GameContent content = server::LoadGameContent("");
  const int paid = content.starting_wallet.token + content.word_progress.check_in_rewards.at(0).number;
  EXPECT_EQ(StoredPlayer(run)->token, paid);
  EXPECT_EQ(PlayerInfoManager::Instance().GetGameCurrency(GameCurrencyType::Gold), paid);
}

INSTANTIATE_TEST_SUITE_P(, KilledCheckIn, testing::ValuesIn(kCheckInKillPoints),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace tumblo
