// What the board pays is reported to the server whatever happens on the way: a server that fails for a while, or a
// kill before the report is answered or even made. The next start shows it in the wallet, and the server has it, once.
#include <atomic>
#include <fstream>
#include <mutex>
#include <set>

#include "balldrop/reports/tumblo_rr_ctrl.h"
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

bool AllBallsParked() {
  return std::ranges::all_of(BallsInPlay(), [](const Ref<Node>& ball) { return ball->IsParked(); });
}

TEST_F(BoardTest, AReportThatFailsIsSentAgainWithPausesAndCountedOnce) {
  EnterBoard(*this, QuietStart);
  const Wallet before = Shown();
  traffic.Answer(kReport, std::vector(4, Response::Status(503)));
  Rewards().GetInBottleReward(Reward("token", 30));
  // Once the first has gone out, it takes in nothing more.
  Play("wait 0.1");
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

// While the server turns every report away, a report that has not gone out takes in those after it: however long that
// lasts, what waits is the one under way and, for each type, one report a kind of fruit won, or one without. Once the
// server is back, it has every amount once.
TEST_F(BoardTest, AnOutageLeavesAFewSmallReportsThatBringEverythingOnce) {
  EnterBoard(*this, [](server::GameContent& content) { content.ball_drop.daily_reward = {}; });
  std::mutex mutex;
  bool down = true;
  std::vector<TumbloReportRewardData> heard_after;
  app.Server().SetHook([&](const server::Request& request, const server::Serve& serve) {
    if (request.path != kReport) return serve();
    const std::scoped_lock lock(mutex);
    if (down) return Response::Status(503);
    heard_after.push_back(FromJson<TumbloReportRewardBody>(request.body).value().action);
    return serve();
  });
  const auto kept = [] { return Prefs::KeysStartingWith("kept.ballReports"); };
  std::size_t most_bytes = 0;
  for (int frame = 0, drops = 0; frame < 4 * 60 * 60; ++frame) {
    if (BallsInPlay().size() < 20) {
      Board().tumbloBallCtrl->InitDropBall(static_cast<float>(drops++ * 61 % 960 - 480), 0, true);
    }
    app.Frame();
    std::size_t bytes = 0;
    for (const std::string& key : kept()) bytes += key.size() + Prefs::GetJson(key).Dump().size();
    most_bytes = std::max(most_bytes, bytes);
  }
  ASSERT_TRUE(RunUntil(AllBallsParked));
  Play("wait 5");
  TumbloRRCtrl::Instance().CollisionRewardReport();
  EXPECT_LE(most_bytes, 16'384u);

  {
    const std::scoped_lock lock(mutex);
    down = false;
  }
  Play("wait 40");
  EXPECT_THAT(kept(), testing::IsEmpty());
  const PlayerInfo stored = StoredPlayer(*this).value_or(PlayerInfo{});
  EXPECT_EQ(std::tuple(stored.token, stored.cash), std::tuple(Held("token"), Held("cash")));
  EXPECT_EQ(stored.fruitData.ToCounts(), TumbloAssetsCtrl::Instance().GetAssets());

  // All that waited: the one under way, and those that had not gone out.
  const std::scoped_lock lock(mutex);
  EXPECT_LE(heard_after.size(), 2 + 2 * TumbloConfig::TOTAL_FRUITS_TYPES);
  std::set<std::pair<std::string, std::string>> kinds;
  for (const TumbloReportRewardData& report : std::vector(heard_after.begin() + 1, heard_after.end())) {
    EXPECT_TRUE(kinds.emplace(report.type.Str(), report.fruitIncome.OrDefault().unit.Str()).second)
        << "two reports that could have been one: " << report.type.Str() << " "
        << report.fruitIncome.OrDefault().unit.Str();
  }
  RecordProperty("reports_waiting", static_cast<int>(heard_after.size()));
  RecordProperty("most_bytes", static_cast<int>(most_bytes));
}

// A report that the server refuses is not the server's: the wallet takes back what it showed.
TEST_F(BoardTest, AReportThatTheServerRefusesIsTakenBackFromTheWallet) {
  EnterBoard(*this, QuietStart);
  const Wallet before = Shown();
  traffic.Answer(kReport, {Refusal("No such reward.")});
  Rewards().GetInBottleReward(Reward("token", 30));
  Play("wait 0.1");
  Rewards().GetInBottleReward(Reward("cash", 50));
  Play("wait 1");
  EXPECT_EQ(Shown(), (Wallet{before.token, before.cash + 50, 0}));
  EXPECT_EQ(Of(StoredPlayer(*this)), Shown());
}

// A relay between the game and its server that answers every request with 403 for two minutes, from the moment a
// bucket pays, does not end its report: once requests get through, the server has it, once.
TEST_F(BoardTest, AReportOutlastsARelayThatTurnsEveryRequestDown) {
  EnterBoard(*this, QuietStart);
  const Wallet before = Shown();
  std::atomic<bool> relay_refuses = true;
  std::atomic<int> reports_heard = 0;
  app.Server().SetHook([&](const server::Request& request, const server::Serve& serve) {
    if (relay_refuses) return Response::Status(403);
    if (request.path == kReport) ++reports_heard;
    return serve();
  });
  Rewards().GetInBottleReward(Reward("token", 30));
  Play("wait 120");
  relay_refuses = false;
  Play("wait 31");
  EXPECT_EQ(reports_heard, 1);
  EXPECT_EQ(Shown(), (Wallet{before.token + 30, before.cash, 0}));
  EXPECT_EQ(Of(StoredPlayer(*this)), Shown());
}

// Every file of the settings store, which the tests below set back in time as a loss of its tail would.
std::vector<std::filesystem::path> StoreFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().filename().string().starts_with("prefs")) files.push_back(entry.path());
  }
  return files;
}

void CopyStore(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::create_directories(to);
  for (const std::filesystem::path& file : StoreFiles(to)) std::filesystem::remove(file);
  for (const std::filesystem::path& file : StoreFiles(from)) {
    std::filesystem::copy_file(file, to / file.filename(), std::filesystem::copy_options::overwrite_existing);
  }
}

// Copies the store aside once all that the run changed is on disk.
void KeepAsideWhenOnDisk(const std::filesystem::path& folder, const std::filesystem::path& aside) {
  ASSERT_TRUE(Prefs::IsOnDisk(Prefs::Changes()));
  Prefs::AwaitThread();
  CopyStore(folder, aside);
}

// The store set back in time takes back with it whatever counted the reports. The next run's reports are still named
// apart from every one that the server has counted, and all they carry reaches it.
TEST(StoreSetBack, NamesNoReportAsOneThatTheServerCounted) {
  const TemporaryFolder folder;
  const auto aside = folder.Path() / "earlier";
  InOwnProcess([&] {
    AppRun run(folder.Path());
    EnterBoard(run, QuietStart);
    Rewards().GetInBottleReward(Reward("token", 30));
    run.Play("wait 1");
    KeepAsideWhenOnDisk(folder.Path(), aside);
    Rewards().GetInBottleReward(Reward("token", 40));
    run.Play("wait 1");
    Rewards().GetInBottleReward(Reward("cash", 50));
    run.Play("wait 1");
    ASSERT_TRUE(Prefs::IsOnDisk(Prefs::Changes()));
  });
  CopyStore(aside, folder.Path());

  AppRun run(folder.Path());
  Traffic traffic(run.app.Server());
  EnterBoard(run, QuietStart);
  const Wallet before = Of(StoredPlayer(run));
  EXPECT_EQ(Shown(), before);
  Rewards().GetInBottleReward(Reward("token", 60));
  run.Play("wait 1");
  Rewards().GetInBottleReward(Reward("cash", 70));
  run.Play("wait 1");
  EXPECT_EQ(Of(StoredPlayer(run)), (Wallet{before.token + 60, before.cash + 70, 0}));
  EXPECT_EQ(Shown(), Of(StoredPlayer(run)));
}

// The day of the last daily reward, lost with the store's tail, does not bring the reward again: the server, which
// paid it today, does not offer it.
TEST(StoreSetBack, BringsNoSecondDailyReward) {
  const TemporaryFolder folder;
  const auto aside = folder.Path() / "earlier";
  // The first start gives no daily reward, the second does.
  InOwnProcess([&] {
    AppRun run(folder.Path());
    EnterBoard(run);
    KeepAsideWhenOnDisk(folder.Path(), aside);
  });
  InOwnProcess([&] {
    AppRun run(folder.Path());
    Traffic traffic(run.app.Server());
    EnterBoard(run);
    run.Play("wait 1");
    EXPECT_EQ(traffic.Count(kReport), 1) << "the daily reward";
    ASSERT_TRUE(Prefs::IsOnDisk(Prefs::Changes()));
  });
  CopyStore(aside, folder.Path());

  AppRun run(folder.Path());
  Traffic traffic(run.app.Server());
  EnterBoard(run);
  run.Play("wait 1");
  EXPECT_EQ(traffic.Count(kReport), 0);
  EXPECT_EQ(Of(StoredPlayer(run)), Shown());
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
    EndProcess();
  });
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
    {"AfterTheServerTookAMergedReport",
     [](AppRun& run, const std::function<void()>& note) {
       // The first report fails once, meanwhile the second takes in what comes after it, and the server takes both.
       run.app.Server().SetHook([reports = std::make_shared<std::atomic<int>>()](const server::Request& request,
                                                                                 const server::Serve& serve) {
         if (request.path != kReport) return serve();
         if (++*reports == 1) return Response::Status(503);
         if (*reports == 2) return serve();
         serve();
         EndProcess();
       });
       Rewards().GetInBottleReward(Reward("cash", 50));
       run.Play("wait 0.1");
       Rewards().GetInBottleReward(Reward("token", 30));
       run.Play("wait 0.1");
       Rewards().GetInBottleReward(Reward("fruit", 1, "fruit3"));
       Rewards().GetInBottleReward(Reward("token", 20));
       note();
       (void)run.RunUntil([] { return false; }, 2);
       ADD_FAILURE() << "the second report never went out";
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
    EndProcess();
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
    EndProcess();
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
