// What the board pays is reported to the server whatever happens on the way: a server that fails for a while, or a
// kill before the report is answered or even made. The next start shows it in the wallet, and the server has it, once.
#include <fstream>

#include "engine/io/prefs.h"
#include "tests/support/board_test.h"

namespace tumblo {
namespace {

using server::Response;
using testing::Each;
using testing::HasSubstr;

constexpr char kReport[] = "/reward/report";

BottleRewardData Reward(const char* type, int number, const char* unit = "") {
  return {.measure = {.number = number, .unit = unit}, .type = type};
}

// Nothing but the board adds to the wallet, and the peg income of one window is gathered for the whole test.
void QuietStart(server::GameContent& content) {
  content.ball_drop.daily_reward = {};
  content.start.conf->rewardReportIntervalMillis = 600'000;
}

struct Wallet {
  int token, cash, fruit3;
  bool operator==(const Wallet&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Wallet& wallet) {
  return out << fmt::format("{} tokens, {} cash, {} of fruit 3", wallet.token, wallet.cash, wallet.fruit3);
}

Wallet Shown() { return {Held("token"), Held("cash"), TumbloAssetsCtrl::Instance().GetAssets()[3]}; }
Wallet Of(const std::optional<PlayerInfo>& stored) {
  const PlayerInfo player = stored.value_or(PlayerInfo{});
  return {player.token, player.cash, player.fruitData.ToCounts()[3]};
}

TEST_F(BoardTest, AReportThatFailsIsSentAgainWithPausesAndCountedOnce) {
  EnterBoard(*this, QuietStart);
  const Wallet before = Shown();
  traffic.Answer(kReport, std::vector(4, Response::Status(503)));
  Rewards().GetInBottleReward(Reward("token", 30));
  Rewards().GetInBottleReward(Reward("cash", 50));
  // Attempts after a quarter of a second, then half a second more, then one, then two.
  Play("wait 1.5");
  EXPECT_EQ(traffic.Count(kReport), 3) << "the server that is down hears one report, with pauses";
  Play("wait 2.5");
  const std::vector<std::string> bodies = traffic.Bodies(kReport);
  ASSERT_EQ(bodies.size(), 6u);
  EXPECT_THAT(std::vector(bodies.begin(), bodies.end() - 1), Each(HasSubstr(R"("tokenIncome":30,)")));
  EXPECT_THAT(bodies.back(), HasSubstr(R"("cashIncome":50,)"));
  EXPECT_EQ(Shown(), (Wallet{before.token + 30, before.cash + 50, 0}));
  EXPECT_EQ(Of(StoredPlayer(*this)), Shown());

  // The server has it, and does not count it again.
  traffic.LoseReplies(kReport, 1);
  Rewards().GetInBottleReward(Reward("token", 20));
  Play("wait 1");
  EXPECT_EQ(traffic.Count(kReport), 8);
  EXPECT_EQ(Of(StoredPlayer(*this)), (Wallet{before.token + 50, before.cash + 50, 0}));
  EXPECT_EQ(Shown(), Of(StoredPlayer(*this)));
}

// The first run wins something, notes what the wallet then shows, and dies before the server has answered for it.
struct Kill {
  const char* name;
  void (*win_and_die)(AppRun& run, const std::function<void()>& note);
  // The server took the report: until it answers it again, the wallet counts it twice.
  bool served = false;
};

void DieAtTheFirstReport(AppRun& run, bool served = false) {
  run.app.Server().SetHook([served](const server::Request& request, const server::Serve& serve) {
    if (request.path != kReport) return serve();
    if (served) serve();
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  });
}

bool AllBallsParked() {
  return std::ranges::all_of(BallsInPlay(), [](const Ref<Node>& ball) { return ball->IsParked(); });
}

const Kill kKills[] = {
    {"AsABucketsReportReachesTheServer",
     [](AppRun& run, const std::function<void()>& note) {
       DieAtTheFirstReport(run);
       Rewards().GetInBottleReward(Reward("token", 30));
       Rewards().GetInBottleReward(Reward("fruit", 1, "fruit3"));
       note();
       (void)run.RunUntil([] { return false; }, 2);
       ADD_FAILURE() << "the report never went out";
     }},
    {"AfterTheServerTookABucketsReport",
     [](AppRun& run, const std::function<void()>& note) {
       DieAtTheFirstReport(run, true);
       Rewards().GetInBottleReward(Reward("cash", 50));
       note();
       (void)run.RunUntil([] { return false; }, 2);
       ADD_FAILURE() << "the report never went out";
     },
     true},
    {"WhileAReportFails",
     [](AppRun& run, const std::function<void()>& note) {
       run.app.Server().SetHook([](const server::Request& request, const server::Serve& serve) {
         return request.path == kReport ? Response::Status(503) : serve();
       });
       Rewards().GetInBottleReward(Reward("cash", 50));
       note();
       run.Play("wait 3");
     }},
    {"WhilePegIncomeIsGathered",
     [](AppRun& run, const std::function<void()>& note) {
       DieAtTheFirstReport(run);
       // The buckets and the slot gate pay nothing, so that all the income is the pegs'.
       for (const Ref<Bottle>& bottle : Scene::Child("Bottles")->GetAll<Bottle>()) bottle->BallInBottle = {};
       Board().slotsMoveCtrl->BallInSlots = {};
       for (int x = -300; x <= 300; x += 150) run.Play(fmt::format("tap DropArea {} 0\nwait 0.3", x));
       ASSERT_TRUE(run.RunUntil(AllBallsParked));
       ASSERT_GT(Prefs::GetInt("unreportedtokens") + Prefs::GetInt("unreportedcash"), 0);
       // Simulated frames come faster than the disk, so the last ones' write is waited for.
       ASSERT_TRUE(Prefs::IsOnDisk(Prefs::Changes()));
       note();
     }},
};

class KilledReport : public testing::TestWithParam<Kill> {};

TEST_P(KilledReport, ReachesTheServerAtTheNextStartAndIsShownOnce) {
  const TemporaryFolder folder;
  const auto noted = folder.Path() / "wallet";
  InOwnProcess([&] {
    AppRun run(folder.Path());
    EnterBoard(run, QuietStart);
    const Wallet before = Shown();
    GetParam().win_and_die(run, [&] {
      EXPECT_NE(Shown(), before) << "nothing was won";
      std::ofstream(noted) << Shown().token << ' ' << Shown().cash << ' ' << Shown().fruit3;
    });
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  });
  Wallet won{};
  ASSERT_TRUE(std::ifstream(noted) >> won.token >> won.cash >> won.fruit3);

  // The server fails for a while, so that the board first shows what is still waiting for its answer.
  AppRun run(folder.Path());
  Traffic traffic(run.app.Server());
  traffic.Answer(kReport, std::vector(5, Response::Status(503)));
  EnterBoard(run, QuietStart);
  if (!GetParam().served) {
    EXPECT_EQ(Shown(), won) << "as the board first shows";
    EXPECT_LT(Of(StoredPlayer(run)).token + Of(StoredPlayer(run)).cash, won.token + won.cash);
  }
  run.Play("wait 10");
  EXPECT_GT(traffic.Count(kReport), 5);
  EXPECT_EQ(Shown(), won) << "once the server has answered";
  EXPECT_EQ(Of(StoredPlayer(run)), won);
}

INSTANTIATE_TEST_SUITE_P(, KilledReport, testing::ValuesIn(kKills), [](const auto& test) { return test.param.name; });

// A spin's win is decided as the server names its symbols: a game closed while the reels still turn gets it at the
// next start, whether its report was answered by then or not.
struct SpinKill {
  const char* name;
  bool report_waits;
};

class KilledSpin : public testing::TestWithParam<SpinKill> {};

TEST_P(KilledSpin, IsPaidAtTheNextStart) {
  const TemporaryFolder folder;
  const auto noted = folder.Path() / "cash";
  const auto wins_first = [](server::GameContent& content) {
    QuietStart(content);
    content.ball_drop.slots.first_spins = {31};
  };
  InOwnProcess([&] {
    AppRun run(folder.Path());
    EnterBoard(run, wins_first);
    if (GetParam().report_waits) {
      run.app.Server().SetHook([](const server::Request& request, const server::Serve& serve) {
        return request.path == kReport ? Response::Status(503) : serve();
      });
    }
    const int cash = Held("cash");
    std::ofstream(noted) << cash;
    Rewards().StartSlotsGame(false, SpinType::Gate);
    ASSERT_TRUE(run.RunUntil([] { return TumbloConfig::SLOT_Status == SlotStatus::Resulting; }));
    run.Play("wait 0.5");
    EXPECT_EQ(Of(StoredPlayer(run)).cash, cash + (GetParam().report_waits ? 0 : 200));
    ASSERT_EQ(TumbloConfig::SLOT_Status, SlotStatus::Resulting) << "the reels have stopped";
    EXPECT_EQ(Held("cash"), cash) << "paid before the reels stopped";
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  });
  int cash = 0;
  ASSERT_TRUE(std::ifstream(noted) >> cash);

  AppRun run(folder.Path());
  EnterBoard(run, wins_first);
  run.Play("wait 5");
  EXPECT_EQ(Held("cash"), cash + 200);
  EXPECT_EQ(Of(StoredPlayer(run)).cash, cash + 200);
}

INSTANTIATE_TEST_SUITE_P(, KilledSpin,
                         testing::Values(SpinKill{"AfterItsReportIsAnswered", false},
                                         SpinKill{"WhileItsReportWaits", true}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tumblo
