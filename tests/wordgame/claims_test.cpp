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

void OpenHome(AppRun& run, int levels_passed = 0) {
  run.app.Server().EditContent([=](server::GameContent& content) {
    content.word_game.levels_passed_at_start = levels_passed;
    content.word_progress.check_in_rewards.clear();
  });
  run.Play("until Home/GoGame");
}

// The next level, with no hint and no bonus word.
void WinLevel(AppRun& run) {
  run.Play("tap Home/GoGame");
  ASSERT_TRUE(run.RunUntil([] { return AppRun::IsShown("tile"); }));
  const bool demonstrated = FindScreen<MainGame>()->Play().mapConfig.level == 1;
  for (const std::string& word : Answers()) {
    if (demonstrated) run.Play("wait 6.5");  // the hand shows each word first
    Swipe(run, word);
  }
}

void WinFirstLevel(AppRun& run) { WinLevel(run); }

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

// The last level of the first pack: its win pays the level and the pack that it enters.
constexpr int kPackEnd = 5;
constexpr char kPackClaim[] = R"("type":"pack")";

int PackClaims(Traffic& traffic) {
  return static_cast<int>(std::ranges::count_if(
      traffic.Bodies(kRewardAdd), [](const std::string& body) { return body.find(kPackClaim) != std::string::npos; }));
}

// As the server deals it.
MapConfig LevelOnTheServer(AppRun& run, int number) {
  std::optional<MapConfig> level;
  Request<LevelsData>("/level/levelsData", LevelBody{.type = "easy", .startLevel = number, .endLevel = number})
      .Send({kNoOwner, [&](const Outcome<LevelsData>& outcome) {
               if (outcome.Ok() && !outcome.data.questionDatas.empty()) level = outcome.data.questionDatas.front();
             }});
  EXPECT_TRUE(run.RunUntil([&] { return level.has_value(); }));
  return level.value_or(MapConfig{});
}

// What the server holds once a level won with no hint and no bonus word is paid once, with these on top.
std::pair<int, int> PaidForLevel(AppRun& run, int number, int more_tokens, int more_cents) {
  const server::StartingWallet start = server::LoadGameContent("").starting_wallet;
  const MapReward reward = LevelOnTheServer(run, number).reward;
  return {start.token + reward.income.number + more_tokens, start.cash + reward.cashIncomes.at(0).number + more_cents};
}

// What the server holds once the pack's last level and the pack that it enters are paid, each once.
std::pair<int, int> PaidForThePackEnd(AppRun& run) {
  const GameGoldState pack = WordZone::GetLevelSingleTheme(kPackEnd + 1).reward.income;
  EXPECT_EQ(pack.unit.Str(), "token");
  return PaidForLevel(run, kPackEnd, pack.number, 0);
}

struct PackEndKill {
  const char* name;
  bool claim_waits;  // the pack's claim is still on the device when the game closes
};

const PackEndKill kPackEndKills[] = {{"AfterThePacksClaimIsAnswered", false}, {"WhileThePacksClaimWaits", true}};

class KilledPackEnd : public testing::TestWithParam<PackEndKill> {};

// Closed a second into the level-complete screen, long before it turns to the next pack.
TEST_P(KilledPackEnd, PaysThePackOnceAfterTheRestart) {
  const TemporaryFolder folder;
  InOwnProcess([&] {
    AppRun run(folder.Path(), kWords);
    OpenHome(run, kPackEnd - 1);
    if (GetParam().claim_waits) {
      run.app.Server().SetHook([claims = 0](const server::Request& request, const server::Serve& serve) mutable {
        return request.path == kRewardAdd && claims++ > 0 ? Response::Status(503) : serve();
      });
    }
    WinLevel(run);
    run.Play("until WinShow/levelpass\nexpect levelpass LEVEL 5 COMPLETE\nwait 1\nexpect levelprocess 5/5");
    EXPECT_EQ(PlayerInfoManager::Kept().Empty(), !GetParam().claim_waits);
    EndProcess();
  });

  AppRun run(folder.Path(), kWords);
  Traffic traffic(run.app.Server());
  OpenHome(run, kPackEnd - 1);
  run.Play("wait 5");
  EXPECT_EQ(WordZone::PassLevel, kPackEnd);
  EXPECT_EQ(PackClaims(traffic), GetParam().claim_waits ? 1 : 0);
  const std::optional<PlayerInfo> stored = StoredPlayer(run);
  ASSERT_TRUE(stored);
  EXPECT_EQ(std::pair(stored->token, stored->cash), PaidForThePackEnd(run));
  EXPECT_EQ(PlayerInfoManager::Instance().GetGameCurrency(GameCurrencyType::Gold), stored->token);
}

INSTANTIATE_TEST_SUITE_P(, KilledPackEnd, testing::ValuesIn(kPackEndKills),
                         [](const auto& test) { return test.param.name; });

// The screen counts the level's reward up, then the pack's, each once, whether the server has paid them by then or
// not yet.
class PackEnd : public testing::TestWithParam<TrafficFault> {};

TEST_P(PackEnd, CountsTheLevelAndThenThePackOnce) {
  const TemporaryFolder folder;
  AppRun run(folder.Path(), kWords);
  Traffic traffic(run.app.Server());
  OpenHome(run, kPackEnd - 1);
  const int before = PlayerInfoManager::Instance().GetGameCurrency(GameCurrencyType::Gold);
  GetParam().strike(traffic);
  WinLevel(run);
  const int level = FindScreen<MainGame>()->Play().mapConfig.reward.income.number;
  const int pack = WordZone::GetLevelSingleTheme(kPackEnd + 1).reward.income.number;
  const std::string counted = std::to_string(before + level);
  const std::string with_pack = std::to_string(before + level + pack);

  const std::string picture = fmt::format("words_pack_end_{}", GetParam().name);
  run.Play("until WinShow/levelpass\nwait 2\nexpect WinShow/golds " + counted);
  run.Picture(picture + "_level_counted");
  run.Play("until CurrencyTip/goldnumber\nexpect goldnumber +" + std::to_string(pack));
  run.Play("expect levelprocess 0/10\nexpect WinShow/golds " + counted + "\nwait 0.8");
  run.Picture(picture + "_pack_reward");
  run.Play("wait 1.7\nexpect WinShow/golds " + with_pack);
  run.Picture(picture + "_pack_counted");
  run.Play("wait 10\nexpect WinShow/golds " + with_pack);
  EXPECT_EQ(PlayerInfoManager::Instance().GetGameCurrency(GameCurrencyType::Gold), before + level + pack);
  EXPECT_EQ(StoredPlayer(run)->token, before + level + pack);
  EXPECT_EQ(PackClaims(traffic), 1);
  const RewardAction claim = FromJson<AddActionBody>(traffic.Bodies(kRewardAdd).back()).value().action;
  EXPECT_EQ(std::pair(claim.name.Str(), claim.tokenIncome), std::pair(std::string("6"), std::int64_t{pack}));
}

const TrafficFault kPackEndFaults[] = {
    {"Answered", [](Traffic&) {}},
    {"HeldBack", [](Traffic& traffic) { traffic.Answer(kRewardAdd, std::vector(4, Response::Status(503))); }},
};

INSTANTIATE_TEST_SUITE_P(, PackEnd, testing::ValuesIn(kPackEndFaults),
                         [](const auto& test) { return test.param.name; });

// A gift picked after a video decides what the level pays: a game closed while the gifts are still being turned is
// paid it after the restart. The fourth level offers gifts.
TEST(KilledGiftPick, IsPaidOnceAfterTheRestart) {
  constexpr int kOffersGifts = 4;
  const TemporaryFolder folder;
  InOwnProcess([&] {
    AppRun run(folder.Path(), kWords);
    OpenHome(run, kOffersGifts - 1);
    ASSERT_TRUE(run.RunUntil(HasRewardVideo));
    WinLevel(run);
    run.Play("until OverGame/seevideo\nwait 0.5\ntap OverGame/seevideo\nuntil SampleVideo");
    WatchVideo(run.app);
    ASSERT_TRUE(run.RunUntil([] { return AppRun::IsShown("Gift1") && !AppRun::IsShown("TipSelect"); }));
    run.Play("tap Gift1\nwait 1");
    ASSERT_TRUE(AppRun::IsShown("DoubleVideo/SelectGift")) << "the gifts have been turned";
    EndProcess();
  });

  AppRun run(folder.Path(), kWords);
  Traffic traffic(run.app.Server());
  OpenHome(run, kOffersGifts - 1);
  run.Play("wait 5");
  EXPECT_EQ(WordZone::PassLevel, kOffersGifts);
  EXPECT_LE(traffic.Count(kRewardAdd), 1);
  const MapAdditionalReward gift = LevelOnTheServer(run, kOffersGifts).extraRewards.at(0);
  const bool tokens = gift.unit.Str() == "token";
  const std::optional<PlayerInfo> stored = StoredPlayer(run);
  ASSERT_TRUE(stored);
  EXPECT_EQ(std::pair(stored->token, stored->cash),
            PaidForLevel(run, kOffersGifts, tokens ? gift.number : 0, tokens ? 0 : gift.number));
  EXPECT_EQ(PlayerInfoManager::Instance().GetGameCurrency(GameCurrencyType::Gold), stored->token);
}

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
