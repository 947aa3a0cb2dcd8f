// The board in play: falling balls, pegs, buckets, free balls, and what survives a restart or a theme switch.
#include "tests/support/board_test.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <set>

#include "balldrop/board/ball.h"
#include "balldrop/config/tumblo_config.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/io/web.h"
#include "protocol/record.h"

namespace tumblo {
namespace {

using enum Peg_Type;
using testing::HasSubstr;

// Gaps are not counted, so a full board gives 49 and each break that is not refilled takes one
// off.
int AllPegs() { return CountPegs(Stone) + CountPegs(Gold) + CountPegs(Dollor); }

// The type names what the bucket pays. The unit matters here only for fruit, where "fruit3" says
// which kind is won.
BottleRewardData Reward(const char* type, int number, const char* unit = "") {
  return {.measure = {.number = number, .unit = unit}, .type = type};
}

std::string BucketTexts() { return AppRun::TextOf("Bottles"); }

// Stones never break, so they are the pegs to watch. Leaving one that has appeared on top of the ball does not count.
bool CrossesAStone(Vec2 from, Vec2 to) {
  // A ball can pass a stone between two frames, so the whole step is tested and not only its ends.
  // For a step from (0, 0) to (0, -100) and a stone at (10, -60), the nearest point lies 0.6 of
  // the way along, the miss is (10, 0), and 100 is below 22 * 22: the ball crossed it.
  return std::ranges::any_of(Board().pegsController->Pegs(Stone), [&](const Ref<Peg>& peg) {
    const Vec2 ahead = peg->Object().CanvasPosition() - from;
    const Vec2 step = to - from;
    // The clamp keeps the nearest point on the step itself, not on the line beyond it. The lower
    // bound of 1 avoids a division by zero for a ball that has not moved.
    const Vec2 miss = ahead - step * std::clamp(Dot(ahead, step) / std::max(Dot(step, step), 1.0f), 0.0f, 1.0f);
    // The first condition leaves out stones within 50 of where the step began.
    return Dot(ahead, ahead) > 50 * 50 && Dot(miss, miss) < 22 * 22;
  });
}

// TUMBLO_DROPS=10000 makes it a soak test.
TEST_F(BoardTest, EveryBallFallsThroughThePegsIntoABucket) {
  const char* wanted = std::getenv("TUMBLO_DROPS");
  const int drops = wanted ? std::stoi(wanted) : 300;
  EnterBoard(*this);
  // With its callback emptied, the slot gate starts no spin, and the drops are the only thing
  // going on.
  Board().slotsMoveCtrl->BallInSlots = {};
  std::map<int, int> buckets;
  for (const Ref<Bottle>& bottle : Scene::Child("Bottles")->GetAll<Bottle>()) {
    // The count takes the place of the bucket's own callback, so the balls are tallied by bucket
    // and nothing is paid to the wallet.
    bottle->BallInBottle = {kNoOwner, [&](int index, BottleRewardData) { ++buckets[index]; }};
  }

  // One ball under way: its place at the last frame, from which the next step is measured, and the
  // frames it has been falling.
  struct Flight {
    Ref<Node> ball;
    Vec2 place;
    int frames = 0;
  };
  std::vector<Flight> flights;
  std::vector<int> frames_taken;
  // The loop goes on after the last drop until the last flight has ended, so every ball that was
  // dropped is also timed.
  for (int frame = 0, dropped = 0; dropped < drops || !flights.empty(); ++frame) {
    // A new ball comes every 30 frames, so several are in the air together.
    if (frame % 30 == 0 && dropped < drops) {
      // The comparison gives 1 for balls 5, 10, 15 and so on and 0 for the others, which makes
      // every fifth one a pinball.
      TumbloConfig::PINBALL_COUNTS = ++dropped % 5 == 0;
      Board().tumbloBallCtrl->InitDropBall(static_cast<float>(Random::Range(-500, 501)), 0, false);
      // The ball just dropped is the last of those in play. Its starting place is noted before a
      // frame moves it.
      flights.push_back({BallsInPlay().back(), BallsInPlay().back()->CanvasPosition()});
    }
    app.Frame();
    // Parked balls leave the list before the steps are checked. Otherwise the jump to the parking
    // place would count as a step through the pegs.
    std::erase_if(flights, [&](const Flight& flight) {
      if (flight.ball->IsParked()) frames_taken.push_back(flight.frames);
      return flight.ball->IsParked();
    });
    for (Flight& flight : flights) {
      // The exchange hands back the last place and stores the new one, so each step begins where
      // the one before it ended.
      const Vec2 from = std::exchange(flight.place, flight.ball->CanvasPosition());
      ASSERT_FALSE(CrossesAStone(from, flight.place));
      ASSERT_LT(std::abs(flight.place.x), 562);
      ASSERT_LT(++flight.frames, 30 * 60) << "stuck at " << flight.place.x << ", " << flight.place.y;
    }
  }
  std::ranges::sort(frames_taken);
  // After sorting, the middle entry is the median: index 150 of 300. One slow ball does not move
  // it, while a change in gravity or bounce does.
  EXPECT_THAT(frames_taken[drops / 2], testing::AllOf(testing::Ge(2 * 60), testing::Le(5 * 60)));
  RecordProperty("median_frames", frames_taken[drops / 2]);
  RecordProperty("longest_frames", frames_taken.back());
  int paid = 0;
  for (const auto& [index, count] : buckets) paid += count;
  EXPECT_EQ(buckets.size(), 5);
  // Each ball must reach exactly one bucket: one that is missed or counted twice changes the sum.
  EXPECT_EQ(paid, drops);
}

TEST_F(BoardTest, ATapSpendsABallAndDropsItWithinTheWalls) {
  EnterBoard(*this);
  TumbloConfig::PINBALL_COUNTS = 1;
  // Taps beyond 500 to either side drop the ball at 500, and one inside drops it where it was
  // made.
  for (const auto& [tap, x] : {std::pair{-550, -500}, {120, 120}, {550, 500}}) {
    Play(fmt::format("tap DropArea {} 0", tap));
    EXPECT_NEAR(BallsInPlay().back()->Position().x, x, 2);
  }
  // The board starts with 50 balls and three were dropped.
  EXPECT_EQ(Held("ball"), 47);
  // The single pinball is spent on the first drop, so the second is an ordinary ball again.
  EXPECT_EQ(BallsInPlay()[0]->Name(), "PinBall");
  EXPECT_EQ(BallsInPlay()[1]->Name(), "Ball");
}

TEST_F(BoardTest, StonesKeepOffTheEndsOfTheRowsHoweverManyAreAskedFor) {
  EnterBoard(*this, [](auto& content) { content.ball_drop.board.stoneCount = 99; });
  EXPECT_EQ(AllPegs(), 49);
  // Of the 49 places, the 14 listed below are row ends, so a request for 99 stones ends at 35.
  EXPECT_EQ(CountPegs(Stone), 35);
  for (const Ref<Peg>& stone : Board().pegsController->Pegs(Stone)) {
    // The first and last index of each of the seven rows, which hold 6, 7, 8, 7, 8, 5 and 8 pegs.
    EXPECT_FALSE(std::set({0, 5, 6, 12, 13, 20, 21, 27, 28, 35, 36, 40, 41, 48}).contains(stone->GetPegIndex()));
  }
}

TEST_F(BoardTest, CashPegsTakeGapsThenStonesThenGold) {
  EnterBoard(*this, [](auto& content) {
    content.ball_drop.board.stoneCount = 3;
    content.ball_drop.board.cashPercent = 0;
  });
  // The front peg is looked up afresh each time, because breaking it takes it out of the list.
  const auto break_gold = [](int count) {
    for (int i = 0; i < count; ++i)
      Board().pegsController->Pegs(Gold).front()->broken(*Board().pegsController->Pegs(Gold).front());
  };
  break_gold(2);
  Rewards().GetInBottleReward(Reward("cash_ball10", 10));
  // Before the reward there are 3 stones, 44 gold pegs and 2 gaps. The ten cash pegs fill both
  // gaps, replace the 3 stones, and take the other 5 from the gold, which leaves 39.
  EXPECT_EQ(std::tuple(CountPegs(Stone), CountPegs(Gold), CountPegs(Dollor)), std::tuple(0, 39, 10));

  // Twenty breaks would leave 29 pegs and 20 gaps, so the board has to refill some of them while
  // they are being broken.
  break_gold(20);
  EXPECT_EQ(AllPegs(), 49 - 14) << "no more than 14 gaps stand after a break";
  Board().pegsController->RandomRangeCreate();
  // One call puts back three or four pegs on top of the 35.
  EXPECT_THAT(AllPegs(), testing::AnyOf(38, 39));
  Board().pegsController->FulFill();
  // Filling up leaves no gap and brings no stone back, so gold and cash pegs make up all 49
  // places.
  EXPECT_EQ(CountPegs(Gold) + CountPegs(Dollor), 49);
}

TEST_F(BoardTest, BucketsPayAndOnlyTheServersOwnAssetsAreReported) {
  EnterBoard(*this);
  Rewards().GetInBottleReward(Reward("ball", 3));
  Rewards().GetInBottleReward(Reward("stone_token", 1));
  Rewards().GetInBottleReward(Reward("token", 30));
  Rewards().GetInBottleReward(Reward("cash", 50));
  Rewards().GetInBottleReward(Reward("fruit", 1, "fruit3"));
  Play("wait 0.6\nexpect BigWin +0.5");
  // The start is 50 balls, 500 tokens and no cash. The stone_token reward shows in the last
  // number: it clears the stones.
  EXPECT_EQ(std::tuple(Held("ball"), Held("token"), Held("cash"), CountPegs(Stone)), std::tuple(53, 530, 50, 0));
  EXPECT_EQ(TumbloAssetsCtrl::Instance().GetAssets()[3], 1);
  // In one report, as none had gone out.
  EXPECT_EQ(traffic.Count("/reward/report"), 1);
  EXPECT_THAT(LastReport(), HasSubstr(R"("tokenIncome":30,"cashIncome":50,)"));
  EXPECT_THAT(LastReport(), HasSubstr(R"("fruitIncome":{"number":1,"unit":"fruit3"})"));
}

TEST_F(BoardTest, ABucketOfANegativeAmountTakesNothing) {
  EnterBoard(*this, [](auto& content) {
    // All twenty rewards are the same, so it does not matter which bucket the ball falls into.
    content.ball_drop.board.bottles.assign(20, Reward("cash", -500));
    content.starting_wallet.cash = 100;
  });
  EXPECT_THAT(BucketTexts(), testing::Not(HasSubstr("-")));
  Play("tap DropArea\nwait 8");
  // The ball did reach a bucket and was reported. Without this check, the unchanged cash could
  // also mean that it was still falling.
  EXPECT_THAT(traffic.Bodies("/reward/report"), testing::Contains(HasSubstr(R"("type":"bottle")")));
  EXPECT_EQ(Held("cash"), 100);
}

TEST(ServerQueue, RepeatsABatchUntilANewerOneHasArrived) {
  ServerQueue<int> queue;
  const auto positive = [](int entry) { return entry > 0; };
  // An empty queue shows as 0, which cannot be mistaken for an entry because the filter lets only
  // positive ones in.
  const auto take = [&](int count) {
    std::vector<int> taken;
    while (count-- > 0) taken.push_back(queue.Take().value_or(0));
    return taken;
  };
  EXPECT_EQ(take(1), std::vector({0}));
  queue.Append({1, -9, 2, 3}, positive);
  // The filter drops -9, and after 3 the batch begins again.
  EXPECT_EQ(take(4), std::vector({1, 2, 3, 1}));
  queue.Append({4, 5}, positive);
  // The round that had begun is finished with 2 and 3 before the new batch takes over, which then
  // repeats in its turn.
  EXPECT_EQ(take(6), std::vector({2, 3, 4, 5, 4, 5}));
  queue.Append({}, positive);
  // An empty batch replaces the old one too. The 4 and 5 come round once more, and after them
  // there is nothing left to take.
  EXPECT_EQ(take(3), std::vector({4, 5, 0}));
}

TEST_F(BoardTest, WithoutRewardsOrPropsTheBoardWaitsForThem) {
  server::BallDropContent full;
  EnterBoard(*this, [&](auto& content) {
    // The full content is copied before the lists are cleared, so that the server can be given it
    // back later.
    full = content.ball_drop;
    content.ball_drop.board.bottles.clear();
    content.ball_drop.board.gamePropsList.clear();
  });
  EXPECT_FALSE(IsShown("FloatReward/total"));
  EXPECT_TRUE(Scene::Child<Bottle>("Bottles/4")->IsEmpty());
  app.Server().EditContent([&](auto& content) { content.ball_drop = full; });
  Play("tap DropArea\nuntil FloatReward/total");
  EXPECT_FALSE(Scene::Child<Bottle>("Bottles/4")->IsEmpty());
}

TEST_F(BoardTest, BallsComeBackWithTimeWhetherOrNotTheWindowRuns) {
  EnterBoard(*this);
  Give("ball", -10);
  // Forty balls are held and one comes each minute. Of the 110 seconds skipped, the 39 left on the
  // countdown bring one ball and the next 60 another. That makes 42 and leaves about 11 seconds
  // counted toward the third.
  Play("wait 20.5\nexpect timeDownText 00:39\nfocus off\nwait 0.1\nskip 110\nfocus on\nwait 0.1");
  EXPECT_EQ(Held("ball"), 42);
  // Here the frames go on without the focus, so the ball due in 48 seconds arrives during the
  // wait. Counting the same 70 seconds again on return would make 44.
  Play("expect timeDownText 00:48\nfocus off\nwait 70\nfocus on\nwait 0.1");
  EXPECT_EQ(Held("ball"), 43) << "a ball that came without the focus came twice";
  // Time for fifty balls passes, but they stop at 50, and with all of them there the countdown is
  // blank.
  Play("focus off\nwait 0.1\nskip 3000\nfocus on\nwait 0.1");
  EXPECT_EQ(Held("ball"), 50);
  EXPECT_EQ(Scene::Child<Text>("timeDownText")->GetText(), "");
}

// What was stored at the loss of focus may be damaged, and the time away is still counted from it.
TEST_F(BoardTest, BallsComeBackWhateverTimesWereStored) {
  EnterBoard(*this);
  Give("ball", -10);
  Play("focus off\nwait 0.1");
  // The distance from the smallest int to a present time does not fit in 32 bits, so the time away
  // has to be worked out in a wider type or limited first.
  Prefs::SetInt(TumbloConfig::USER_OUT_TIME, INT32_MIN);
  Prefs::SetInt(TumbloConfig::INCRING_BALLS_TIME_SECOND_LEFT_NAME, INT32_MIN);
  Play("focus on\nwait 0.1");
  EXPECT_EQ(Held("ball"), 50);
}

TEST(Restart, KeepsAllThatWasWonUpToTheLastMoment) {
  const TemporaryFolder folder;
  const auto wallet = [] {
    return fmt::format("{} {} {}", Held("token"), Held("cash"),
                       fmt::join(TumbloAssetsCtrl::Instance().GetAssets(), ","));
  };
  // The two runs share nothing but the folder, so the wallet to compare with is passed on in a
  // file there.
  InOwnProcess([&] {
    AppRun run(folder.Path());
    EnterBoard(run);
    for (int x = -400; x <= 400; x += 40) run.Play(fmt::format("tap DropArea {} 0\nwait 0.3", x));
    run.Play("wait 4");
    Rewards().GetFloatRewards("BigBomb");
    run.Play("wait 2.6");
    run.Picture("board_bomb");
    run.Play("wait 0.6");
    run.Picture("board_explosion");
    // A spin's win is reported as the server names it and paid as the reels stop, so one that the quit cuts short is
    // in the next start's wallet and not in this one. The slot tests count that; here the machine is left idle.
    Board().slotsMoveCtrl->BallInSlots = {};
    ASSERT_TRUE(run.RunUntil([] { return TumbloConfig::SLOT_Status == SlotStatus::Ready; }));
    run.Play("quit");
    ASSERT_GT(Held("token"), 1500);
    // The wallet is noted after the quit, so whatever was won up to that moment is part of it.
    std::ofstream(folder.Path() / "wallet") << wallet();
  });
  AppRun run(folder.Path());
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The check below leaves the last digit open
  // for the time that starting takes.
  run.Play("skip 3725\nuntil WelOKUIObj\nwait 0.4\nexpect weltitle Welcome Back!");
  run.Picture("welcome_back");
  EXPECT_THAT(run.TextOf("welobj/time"), testing::StartsWith("01:02:0"));
  std::string before;
  std::getline(std::ifstream(folder.Path() / "wallet"), before);
  Give("token", -300);  // the daily reward
  EXPECT_EQ(wallet(), before);
  EXPECT_GE(Held("ball"), 50);
  run.Play("tap WelOKUIObj/ok\nuntil MiniStoreUIObj\nwait 0.4");
  run.Picture("mini_store_offers");
}

// --- Balls on a device whose app is killed

// Ends the run as a kill would, once the settings store has written what the last frame changed. The device's clock
// goes on without the app, so the simulated one is kept where it stands, as a quit keeps it.
[[noreturn]] void Kill(AppRun& run, const std::filesystem::path& folder) {
  run.app.Frame();
  Prefs::Save();
  EXPECT_TRUE(Files::Write(folder / "simulated-clock", ToJson(WallClock::UtcMillis())));
  EndProcess();
}

// "00:57" is 57; none when the balls are full.
int CountdownSeconds() {
  const std::string shown = Scene::Child<Text>("timeDownText")->GetText();
  return shown.empty() ? 0 : std::stoi(shown.substr(0, 2)) * 60 + std::stoi(shown.substr(3));
}

struct BallsAtKill {
  int balls;
  int countdown;
};

void Note(const std::filesystem::path& file) { std::ofstream(file) << Held("ball") << " " << CountdownSeconds(); }

// The numbers start at zero, so a file that could not be read gives zeros and not chance values.
BallsAtKill Noted(const std::filesystem::path& file) {
  BallsAtKill noted{};
  std::ifstream(file) >> noted.balls >> noted.countdown;
  return noted;
}

struct KillAfter {
  const char* name;
  bool bucket_pays_balls;
};

class KilledWithBalls : public testing::TestWithParam<KillAfter> {};

TEST_P(KilledWithBalls, KeepsThemAndGetsExactlyWhatTheTimeAwayBrings) {
  const TemporaryFolder folder;
  const int capacity = 50;
  const int per_ball = 60;
  const bool bucket_pays_balls = GetParam().bucket_pays_balls;
  InOwnProcess([&] {
    AppRun run(folder.Path());
    // With every bucket paying balls, the kill comes after a gain and not only after spending.
    EnterBoard(run, [&](server::GameContent& content) {
      if (bucket_pays_balls) content.ball_drop.board.bottles.assign(20, Reward("ball", 3));
    });
    ASSERT_EQ(Held("ball"), capacity);
    for (int drop = 0; drop < 10; ++drop) run.Play("tap DropArea\nwait 0.2");
    const int dropped = Held("ball");
    if (bucket_pays_balls) {
      ASSERT_TRUE(run.RunUntil([&] { return Held("ball") > dropped; }));
    }
    // Below capacity the countdown is running, and the time away is worked out from it.
    ASSERT_LT(Held("ball"), capacity);
    Note(folder.Path() / "killed");
    Kill(run, folder.Path());
  });

  // Half an interval after the countdown ran out and a whole one more, so a few seconds of starting change nothing.
  const BallsAtKill killed = Noted(folder.Path() / "killed");
  // With 57 seconds on the countdown this is 57 + 60 + 30 = 147: two balls arrive and the third is
  // half due.
  const int away = killed.countdown + per_ball + per_ball / 2;
  InOwnProcess([&] {
    AppRun run(folder.Path());
    run.Play(fmt::format("skip {}", away));
    // The day's balls would fill them up, and hide a countdown that started again.
    EnterBoard(run, [](server::GameContent& content) { content.ball_drop.daily_reward = {}; });
    EXPECT_EQ(Held("ball"), killed.balls + 2);
    run.Picture(fmt::format("board_after_a_kill_{}", GetParam().name));
    // Half the interval has passed, so at most 30 seconds are left. A countdown that began anew
    // would show close to 60.
    EXPECT_THAT(CountdownSeconds(), testing::AllOf(testing::Gt(0), testing::Le(per_ball / 2)));
    Note(folder.Path() / "restarted");
    Kill(run, folder.Path());
  });

  // Started at once again: the same time away is not counted twice, and the day's reward has been had.
  const BallsAtKill restarted = Noted(folder.Path() / "restarted");
  AppRun run(folder.Path());
  EnterBoard(run);
  EXPECT_EQ(Held("ball"), restarted.balls);
  EXPECT_THAT(CountdownSeconds(), testing::AllOf(testing::Gt(0), testing::Le(restarted.countdown)));
}

INSTANTIATE_TEST_SUITE_P(, KilledWithBalls,
                         testing::Values(KillAfter{"AfterDrops", false}, KillAfter{"AfterABucketsBalls", true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(BoardTest, AThemeSwitchCarriesOverWhatWasUnderWay) {
  // Both spins the server is asked for win, so the cash is the same whichever answer the board
  // ends up using.
  EnterBoard(*this, [](auto& content) { content.ball_drop.slots.first_spins = {31, 31}; });
  Give("ball", -5);
  Rewards().GetFloatRewards("DoubleReward");
  Play("wait 12");
  Board().slotsMoveCtrl->BallInSlots = {};
  Board().tumbloBallCtrl->SlotsDropTwentyAtOnce();
  Play("wait 1");
  // The spin is asked for but its answer is held back, so the theme changes while the machine is
  // still waiting.
  Web::HoldReplies(true);
  Rewards().StartSlotsGame(true, SpinType::Gate);
  Play("wait 0.2");
  const std::string buckets = BucketTexts();
  const int cash = Held("cash");

  SwitchTheme("dark");
  Web::HoldReplies(false);
  EXPECT_EQ(BucketTexts(), buckets);
  // The countdown goes on from where the old board had it and does not start at a full minute
  // again.
  Play("expect timeDownText 00:45\nwait 2.5\nexpect nowtime 17");
  EXPECT_TRUE(TumbloConfig::IS_DOUBLEREWARD);
  // The first request went unanswered on the old board, so the new one asks once more.
  EXPECT_EQ(traffic.Count("/slot/play"), 2);

  SwitchTheme("cosy");
  FinishSpin();
  EXPECT_EQ(traffic.Count("/slot/play"), 2) << "symbols that have arrived are not asked for again";
  EXPECT_NEAR(Held("cash"), cash + 200, 4);
  Play("wait 20");
  EXPECT_FALSE(TumbloConfig::IS_DOUBLEREWARD);
}

TEST_F(BoardTest, PaidSpinsWaitingForTheMachineSurviveAThemeSwitch) {
  EnterBoard(*this);
  Web::HoldReplies(true);
  Rewards().StartSlotsGame(false, SpinType::Gate);
  Rewards().GetFloatRewards("MoreSlot");
  Rewards().GetFloatRewards("SpinNow");
  Play("wait 2.5");
  SwitchTheme("dark");
  Web::HoldReplies(false);
  Play("wait 20");
  // The gate's spin appears twice because its first answer was held when the theme changed. The
  // two spins that were waiting follow in their order, each with its own unit.
  EXPECT_THAT(traffic.Bodies("/slot/play"),
              testing::ElementsAre(HasSubstr(R"("unit":"")"), HasSubstr(R"("unit":"")"), HasSubstr(R"("unit":"ads")"),
                                   HasSubstr(R"("unit":"props")")));
  EXPECT_TRUE(ValueSaveOnThemeChange::SPINS_WAITING.empty());
}

// The old scene's remains are kept to the end of the frame in which the new one takes over.
TEST_F(BoardTest, NothingThatTheOldSceneStartedRunsInTheFrameThatReplacesIt) {
  EnterBoard(*this);
  // The first answer is for the old machine's request, the failure for the one after it.
  traffic.Answer("/slot/play", {server::Response::Enciphered(R"({"code":0,"data":{"indexes":[7,7,8]}})"),
                                server::Response::Status(500)});
  Web::HoldReplies(true);
  Rewards().StartSlotsGame(true, SpinType::Gate);
  Play("wait 0.2");
  // The change is started directly and followed by a single frame, so the check falls in the very
  // frame in which the scenes are exchanged and the held answer is let go.
  TumbloThemeCtrl::Instance().ThemeChange("dark");
  Web::HoldReplies(false);
  app.Frame();
  EXPECT_TRUE(ValueSaveOnThemeChange::SLOT_REWARD_DATA.empty()) << "the old machine took its answer";
  FinishSpin();
}

TEST_F(BoardTest, EveryThemeCanBePlayed) {
  EnterBoard(*this, MakeRich);
  for (const std::string theme : {"nature", "dark", "cosy", "neon"}) {
    SwitchTheme(theme);
    const int tokens = Held("token");
    for (int x = -400; x <= 400; x += 100) Play(fmt::format("tap DropArea {} 0\nwait 0.55", x));
    Picture("board_" + theme);
    EXPECT_GT(Held("token"), tokens);
    Play("tap addBallBtn\nwait 0.4");
    Picture("offer_balls_" + theme);
    Play("tap Extraballs/close");
    OpenFromMenu("Vip");
    Picture("vip_" + theme);
    Play("tap seeagreement\nwait 0.2");
    Picture("vip_rules_" + theme);
  }
}

// The old board's fuse goes with it, and the new board's bomb goes off instead.
TEST_F(BoardTest, ABombWhoseFuseBurnsThroughAThemeSwitchGoesOff) {
  EnterBoard(*this);
  Give("popTools", 1);
  Rewards().FloatRewardClick("BigBomb");
  Play("wait 2.3");
  TumbloThemeCtrl::Instance().ThemeChange("dark");
  // Stones count as well: the bomb has to clear the whole board.
  EXPECT_TRUE(RunUntil([] { return AllPegs() == 0; }, 8));
}
}  // namespace
}  // namespace tumblo
