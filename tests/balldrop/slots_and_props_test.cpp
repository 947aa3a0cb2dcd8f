// The two slot machines, the prop bubble and the offers.
#include "balldrop/slots/slot_machine.h"
#include "engine/io/prefs.h"
#include "engine/io/web.h"
#include "online/clock/server_now_time.h"
#include "tests/support/board_test.h"

namespace tumblo {
namespace {

using enum Peg_Type;
using testing::HasSubstr;

using Slots = BoardTest;
using Props = BoardTest;
using Offers = BoardTest;

// Looks the count up afresh at each call, so it can serve as the measure before and after a spin.
int Fruit7() { return TumbloAssetsCtrl::Instance().GetAssets()[7]; }

// The returned function keeps its own copy of the codes, since the argument is gone by the time
// EnterBoard calls it.
auto OnlyProps(std::vector<int> codes) {
  return [codes](server::GameContent& content) { content.ball_drop.board.gamePropsList = codes; };
}

TEST_F(Slots, TheBoardMachinePaysByItsTable) {
  // Each row gives a symbol, what to measure before and after three of it, the expected gain and
  // whether the win is reported to the server. The rows share one board, so their order matters
  // for the peg counts. Symbol 34 lies above the highest symbol the client draws, 33, and must pay
  // nothing.
  const struct {
    int symbol;
    std::function<int()> measure;
    int gain;
    bool reported;
  } cases[] = {
      {7, Fruit7, 1, true},
      {25, [] { return Held("ball"); }, 5, false},
      {26, [] { return CountPegs(Dollor); }, 10, false},
      {29, [] { return CountPegs(Dollor); }, 20, false},
      {30, [] { return CountPegs(Dollor); }, 19, false},
      {31, [] { return Held("cash"); }, 200, true},
      {33, [] { return Held("cash"); }, 20000, true},
      {34, [] { return Held("cash"); }, 0, false},
  };
  // No dollar pegs may be there at the start, because the expected gains add up: 10 and 20 leave
  // 19 of the board's 49 pegs for symbol 30. With some present from the beginning, that last gain
  // would be smaller.
  EnterBoard(*this, [](auto& content) { content.ball_drop.board.cashPercent = 0; });
  for (const auto& [symbol, measure, gain, reported] : cases) {
    SCOPED_TRACE(symbol);
    const int before = measure();
    const int reports = traffic.Count("/reward/report");
    // The answer must be set before the spin starts, as the spin is what asks for it.
    NextSpinShows(symbol, symbol, symbol);
    Rewards().StartSlotsGame(false, SpinType::Gate);
    FinishSpin();
    Play("wait 0.45");
    if (symbol == 7 || symbol == 33) Picture(fmt::format("slot_win_{}", symbol));
    EXPECT_EQ(measure() - before, gain);
    // The difference is compared with a bool, so a reported win must send exactly one report and
    // an unreported one none.
    EXPECT_EQ(traffic.Count("/reward/report") - reports, reported);
  }
  // These two put balls into play or in line to drop, so they are called directly. No frame runs
  // before the checks, and no ball can fall away or be dropped in between.
  Rewards().SlotsGameEnd(28, false);
  EXPECT_EQ(BallsInPlay().size(), 20);
  Rewards().SlotsGameEnd(27, false);
  EXPECT_EQ(TumbloConfig::AUTO_DROPCOUNTS, 15);
}

TEST_F(Slots, ABallThroughTheGateStartsOneSpinAndAMissOffersAnother) {
  EnterBoard(*this);
  Play("wait 3");
  // Two sevens and an eight win nothing, and it is the miss that brings the offer of another spin.
  NextSpinShows(7, 7, 8);
  for (int ball = 0; ball < 2; ++ball) {
    Board().tumbloBallCtrl->InitDropBall(0, 0, true);
    // The ball is put right on the gate so that the pegs cannot turn it aside. The gate moves, so
    // its position is read again for the second ball.
    BallsInPlay().back()->SetCanvasPosition(Scene::Child("SlotGate")->CanvasPosition());
    Play("wait 0.3");
  }
  Picture("slot_spinning");
  FinishSpin();
  // The second ball arrives while the machine is spinning and must not send a request. This is
  // checked before the offered spin adds one of its own.
  EXPECT_EQ(traffic.Count("/slot/play"), 1);
  Play("until MoreSlot 1\nwait 0.4");
  Picture("offer_spin");
  Play("tap MoreSlot/FreeBtn");
  WatchVideo(app);
  EXPECT_THAT(traffic.Bodies("/slot/play").back(), HasSubstr(R"("cost":{"number":1,"unit":"ads"})"));
}

TEST_F(Slots, APaidSpinWaitsForTheOneUnderWay) {
  EnterBoard(*this);
  NextSpinShows(1, 2, 3);
  Rewards().StartSlotsGame(false, SpinType::Gate);
  // The reward of the video is claimed while the gate's spin is still running. It must be kept
  // until that spin ends and then sent as a second request, paid with ads.
  Rewards().GetFloatRewards("MoreSlot");
  FinishSpin();
  Play("wait 1.2");
  EXPECT_THAT(traffic.Bodies("/slot/play"), testing::ElementsAre(testing::_, HasSubstr(R"("unit":"ads")")));
}

TEST_F(Slots, ASpinWithoutAUsableAnswerEndsAndNeverWins) {
  EnterBoard(*this);
  // The three cases are a server error, a refusal, and a readable reply with two symbols where
  // three are needed. Each spin has to end properly, or the next one in the loop could not start.
  for (const server::Response& answer : {server::Response::Status(500), Refusal("No"),
                                         server::Response::Enciphered(R"({"code":0,"data":{"indexes":[31,31]}})")}) {
    traffic.Answer("/slot/play", {answer});
    Rewards().StartSlotsGame(false, SpinType::Gate);
    FinishSpin();
  }
  EXPECT_EQ(traffic.Count("/reward/report"), 0);
  // The client's own results are random, so many are drawn. Differing second and third symbols
  // rule out three of a kind, whatever the first one is.
  for (int i = 0; i < 2000; ++i) {
    const SlotMachine::Symbols symbols = SlotMachine::SetClientDefultResult();
    ASSERT_NE(symbols[1], symbols[2]);
    ASSERT_THAT(symbols, testing::Each(testing::AllOf(testing::Ge(0), testing::Le(33))));
  }
}

TEST_F(Slots, SymbolsThatComeWhenNoSpinIsUnderWayAreDropped) {
  EnterBoard(*this);
  NextSpinShows(7, 7, 7);
  Rewards().StartSlotsGame(false, SpinType::Gate);
  TumbloConfig::SLOT_Status = SlotStatus::Ready;  // as a new board's start leaves it
  Play("wait 6");
  EXPECT_EQ(traffic.Count("/slot/play"), 1);
  EXPECT_EQ(TumbloConfig::SLOT_Status, SlotStatus::Ready);
  // The three sevens would have paid one fruit, so 0 shows that the late result was dropped and
  // not merely left unseen.
  EXPECT_EQ(Fruit7(), 0);
}

TEST_F(Slots, TheBigMachineSpinsForAVideoAPackAndItsProps) {
  EnterBoard(*this, MakeRich);
  Play("wait 3\ntap SeeSlotsRewardBtn\nwait 0.5");
  Picture("big_slots");
  NextSpinShows(7, 7, 7);
  Play("tap SLOTS/FreeBtn");
  WatchVideo(app);
  FinishSpin();
  Play("wait 0.3\nexpect textSource + 1");
  Picture("big_slots_fruit");
  EXPECT_EQ(Fruit7(), 1);

  Play("tap SLOTS/MoneyBuyBtn");
  ConfirmPurchase(app);
  Play("until WelOKUIObj\nwait 0.4\ntap WelOKUIObj/ok");
  // This machine has its own pay table: symbol 26 gives 10 balls here but dollar pegs on the
  // board. The 2000 cash is shown as + 20 because cash is held in hundredths.
  for (const auto& [symbol, asset, gain, shown] :
       {std::tuple{26, "ball", 10, "+ 10"}, {30, "token", 2000, "+ 2000"}, {32, "cash", 2000, "+ 20"}}) {
    const int before = Held(asset);
    NextSpinShows(symbol, symbol, symbol);
    Play("tap BtnUser_Tools");
    FinishSpin();
    Play("wait 0.3");
    Picture(fmt::format("big_slots_{}", asset));
    Play("wait 1");
    EXPECT_EQ(TextOf("textSource"), shown);
    EXPECT_EQ(Held(asset) - before, gain);
    EXPECT_THAT(LastReport(), HasSubstr(fmt::format(R"("{}Income":{})", asset, gain)));
  }

  NextSpinShows(25, 25, 25);
  Play("tap BtnUser_Tools\ntap SLOTS/back");
  FinishSpin();
  // The 65 balls include 10 from symbol 26 in the loop and 5 from this last spin, which ended
  // after its screen was closed.
  EXPECT_EQ(std::pair(Held("ball"), Held("popTools")), std::pair(65, 2)) << "a spin is paid with its screen closed";
}

TEST_F(Slots, AVideoWatchedWhileTheBoardSpinsEarnsABigSpinAfterIt) {
  EnterBoard(*this);
  Play("wait 3\ntap SeeSlotsRewardBtn\nwait 0.5");
  // The two results are queued in the order the requests must come: a miss for the board's spin,
  // then three sevens for the big one.
  NextSpinShows(1, 2, 3);
  NextSpinShows(7, 7, 7);
  // With replies held, the board's spin cannot finish before the video does, so the reward is sure
  // to come while the machine is busy.
  Web::HoldReplies(true);
  Rewards().StartSlotsGame(false, SpinType::Gate);
  Play("tap SLOTS/FreeBtn");
  WatchVideo(app);
  Web::HoldReplies(false);
  FinishSpin();
  ASSERT_TRUE(RunUntil([&] { return traffic.Count("/slot/play") == 2; }, 5)) << "the video was watched for nothing";
  EXPECT_THAT(traffic.Bodies("/slot/play").back(), HasSubstr(R"("unit":"props")"));
  FinishSpin();
  Play("wait 0.3\nexpect textSource + 1");
  Picture("big_slots_after_a_board_spin");
  EXPECT_EQ(Fruit7(), 1);
}

TEST_F(Slots, ABigSpinThatWinsNothingShowsNoPrizeOfTheLastOne) {
  EnterBoard(*this);
  Play("wait 3\ntap SeeSlotsRewardBtn\nwait 0.5");
  // The first pass wins a fruit and the second, marked by -1, misses. The prize text and picture
  // of the first would still be there if a miss did not clear them.
  for (const int symbol : {7, -1}) {
    symbol < 0 ? NextSpinShows(1, 2, 3) : NextSpinShows(symbol, symbol, symbol);
    Play("until SLOTS/FreeBtn\ntap SLOTS/FreeBtn");
    WatchVideo(app);
    FinishSpin();
    Play("wait 25");
  }
  EXPECT_EQ(TextOf("textSource"), "Empty");
  EXPECT_FALSE(IsShown("imgScore"));
}

TEST_F(Props, EachDoesWhatItsCardSays) {
  EnterBoard(*this);
  // Each use gets exactly one tool, so the empty count at the end proves that each prop took one.
  // The 2.1 s wait outlasts the announcement, during which the effect has not yet begun.
  const auto use = [&](const std::string& prop) {
    Give("popTools", 1);
    Rewards().FloatRewardClick(prop);
    Play("wait 2.1");
  };
  use("PinBall");
  EXPECT_EQ(TumbloConfig::PINBALL_COUNTS, 10);
  use("FulFill");
  EXPECT_EQ(CountPegs(Gold) + CountPegs(Dollor), 49);

  use("DoubleReward");
  use("DoubleReward");
  // Worked out before the bomb clears the gold pegs. DoubleReward was used twice, yet the last
  // factor is 2 and not 4: a second use adds time, not another doubling. Ten gold pegs, for
  // example, would bring 400 tokens.
  const int worth = CountPegs(Gold) * 4 * 5 * 2;
  use("BigBomb");
  Play("wait 1");
  EXPECT_EQ(Held("token"), 500 + worth);
  EXPECT_EQ(CountPegs(Gold), 0);
  Play("wait 2.1");
  EXPECT_EQ(CountPegs(Stone), 8);
  use("Unstoppable");
  EXPECT_EQ(CountPegs(Stone), 0);

  use("SlowDown");
  const float x = Scene::Child("SlotGate")->Position().x;
  app.Frame();
  // At 200 units a second and 60 frames a second, one frame moves the gate by about 3.33. The
  // absolute value is taken because it may be travelling either way.
  EXPECT_NEAR(std::abs(Scene::Child("SlotGate")->Position().x - x), 200 / 60.0, 0.01);
  Play("wait 40");
  EXPECT_TRUE(TumbloConfig::IS_DOUBLEREWARD) << "the second use adds its time";
  // Unstoppable was used once, and later than DoubleReward, yet it has run out while the doubled
  // time goes on.
  EXPECT_FALSE(TumbloConfig::IS_UNSTOPPABLE);

  use("SpinNow");
  EXPECT_THAT(traffic.Bodies("/slot/play").back(), HasSubstr("props"));
  use("TenBalls");
  EXPECT_EQ(TumbloConfig::AUTO_DROPCOUNTS, 9);
  EXPECT_EQ(Held("popTools"), 0);
}

TEST_F(Props, TheNextBubbleComesSoonAfterAPropAndLateAfterAnIgnoredOne) {
  EnterBoard(*this, OnlyProps({2}));
  Give("popTools", 1);
  Play("tap rewardicon\nwait 0.6");
  Picture("prop_taken");
  // Together with the 0.6 s above, no bubble may show for 6.8 s after a prop is taken. The next
  // bubble is then left alone, and more than a minute later there must still be none.
  Play("wait 6.2");
  EXPECT_FALSE(IsShown("rewardicon"));
  Play("until rewardicon 0.4\nwait 61.5");
  EXPECT_FALSE(IsShown("rewardicon"));
  Play("until rewardicon 1");
}

TEST_F(Props, AnOfferTakenAfterItsBubbleHasGoneRunsItsFullTime) {
  EnterBoard(*this, OnlyProps({1}));
  Play("tap rewardicon\nwait 0.4");
  Picture("offer_prop");
  Play("wait 45\ntap Tools/FreeBtn");
  WatchVideo(app);
  // Nine seconds are still left 22.5 s after the video. Had the time been counted from the tap on
  // the bubble, over 45 s earlier, it would have run out before the video began.
  Play("wait 22.5\nexpect nowtime 9");
  EXPECT_TRUE(IsShown("total/particle"));
}

TEST_F(Offers, CashBuysBallsUpToTheDaysLimit) {
  EnterBoard(*this, [](auto& content) {
    // Each purchase costs 200 cash and brings 50 balls. One a day over two days turns 450 cash and
    // 50 balls into 50 cash and 150 balls.
    content.starting_wallet.cash = 450;
    content.ball_drop.board.maxBuyCountOneDay = 1;
  });
  const std::string buy = "tap addBallBtn\nwait 0.4\ntap Extraballs/CashBuyBtn\nwait 0.1\n";
  Play(buy);
  EXPECT_THAT(LastReport(), HasSubstr(R"("type":"buyball","cost":{"number":200,"unit":"cash"})"));
  Play(buy + "expect ToastObj Today's purchases are over！\ntap Extraballs/close\nskip 86400\nwait 1\n" + buy);
  // The new day's one purchase is made, and the 50 cash left is below the price; the refusal reads
  // differently from the one on the first day, when 250 was left.
  Play(buy + "expect ToastObj Please use your free chances！");
  EXPECT_EQ(std::pair(Held("ball"), Held("cash")), std::pair(150, 50));
}

TEST_F(Offers, ADamagedCountOfTheDaysPurchasesCountsAsNone) {
  EnterBoard(*this);
  // The date must be today's, or the count would belong to another day and its value would not
  // matter.
  Prefs::SetString("extraballsday", ServerNowTime::Instance().GetToday());
  // The smallest int is the hardest case: subtracting it from the daily limit overflows. It must
  // count as no purchases, leaving all 5.
  Prefs::SetInt("extraballsbuy", INT32_MIN);
  Play("tap addBallBtn\nwait 0.4\nexpect Extraballs/cashbuychange 5");
}

TEST_F(Offers, EverySoOftenTheBallPacksComeFirst) {
  EnterBoard(*this, [](auto& content) { content.start.conf->popUpsSkusInterval = 3; });
  // With no balls left, a tap on the drop area opens an offer instead of dropping a ball.
  Give("ball", -50);
  std::string seen;
  for (int request = 0; request < 8; ++request) {
    Play("tap DropArea\nwait 0.4");
    const bool packs = IsShown("MiniStoreUIObj");
    seen += packs ? 'P' : 'o';
    if (packs) Picture("mini_store_balls");
    if (packs) Play("tap MiniStoreUIObj/close\nwait 0.4");
    Play("tap Extraballs/close");
  }
  // With an interval of 3, the packs come at the fourth and seventh requests, that is at 3 and 6
  // when counting from 0; the very first request does not bring them.
  EXPECT_EQ(seen, "oooPooPo");
}

TEST_F(Offers, FewerWaysToPayCloseRanksAndASpinOfferWaitsItsTurn) {
  EnterBoard(*this, [](auto& content) { content.start.conf->canBuyProps = false; });
  Play("tap rewardicon\nwait 0.4");
  Picture("offer_prop_two_ways");
  EXPECT_FALSE(IsShown("Tools/CashBuyBtn"));
  // The spin offer is asked for while the Tools dialog is still open, so it has to wait behind it.
  Board().floatPopCtrl->ShowPop("MoreSlot");
  Play("tap Tools/close\nwait 0.4");
  Give("popTools", 1);
  EXPECT_TRUE(IsShown("btnmask"));
}

// --- What the player has paid for, when the app is killed before its effect

int AllPegs() { return CountPegs(Stone) + CountPegs(Gold) + CountPegs(Dollor); }

// The wait decides what the kill interrupts: 1 s falls within a prop's announcement, while 2.5 s
// is past it but before the bomb goes off.
void TakeProp(AppRun& run, const char* prop, float seconds) {
  Give("popTools", 1);
  Rewards().FloatRewardClick(prop);
  run.Play(fmt::format("wait {}", seconds));
}

// The first function runs in the process that is killed, the second in each restart. They are
// plain function pointers, so the lambdas in the table cannot capture and get what they need as
// arguments.
struct PaidKill {
  const char* name;
  void (*pay)(AppRun& run);
  // Plays on for a while, and says how often the effect came.
  int (*effects)(AppRun& run, Traffic& traffic);
};

const PaidKill kPaidKills[] = {
    {"WhileAPropIsAnnounced", [](AppRun& run) { TakeProp(run, "PinBall", 1); },
     [](AppRun& run, Traffic&) {
       run.Play("wait 5");
       // One PinBall sets 10, so dividing gives the number of times the prop came, and 0 when it
       // did not.
       return TumbloConfig::PINBALL_COUNTS / 10;
     }},
    {"WhileTheBombsFuseBurns", [](AppRun& run) { TakeProp(run, "BigBomb", 2.5); },
     [](AppRun& run, Traffic&) {
       // A board that was empty from the start would look like an explosion, so pegs must be there
       // before the wait for them to vanish.
       EXPECT_GT(AllPegs(), 0);
       return int{run.RunUntil([] { return AllPegs() == 0; }, 5)};
     }},
    {"WhileABigSpinWaitsForTheBoardsMachine",
     [](AppRun& run) {
       run.Play("wait 3\ntap SeeSlotsRewardBtn\nwait 0.5");
       // The board's spin gets no reply for the rest of this process, which keeps the paid big
       // spin waiting until the kill.
       Web::HoldReplies(true);
       Rewards().StartSlotsGame(false, SpinType::Gate);
       run.Play("tap SLOTS/FreeBtn");
       WatchVideo(run.app);
       run.Play("wait 0.5");
     },
     [](AppRun& run, Traffic& traffic) {
       run.Play("wait 8");
       // The fruit is 1 after both restarts: the first one wins it, and the second must keep it
       // without adding another. The effect itself is counted by the requests paid with props,
       // which leaves out spins started by the gate.
       EXPECT_EQ(Fruit7(), 1) << "the spin's fruit, in the wallet since it stopped";
       return static_cast<int>(std::ranges::count_if(
           traffic.Bodies("/slot/play"), [](const std::string& body) { return body.find("props") != body.npos; }));
     }},
};

class KilledAfterPaying : public testing::TestWithParam<PaidKill> {};

// The next start gives it once, and the one after that not again.
TEST_P(KilledAfterPaying, GetsItAtTheNextStart) {
  const TemporaryFolder folder;
  InOwnProcess([&] {
    AppRun run(folder.Path());
    EnterBoard(run);
    GetParam().pay(run);
    // Ends the process in place of the quit step that other runs use, so the effect must already
    // have been stored when it was paid for.
    EndProcess();
  });
  for (const int expected : {1, 0}) {
    const auto restart = [&] {
      AppRun run(folder.Path());
      Traffic traffic(run.app.Server());
      // Queued before the board is entered, because a spin still owed may start as soon as the
      // board is there.
      traffic.Answer("/slot/play", {server::Response::Enciphered(R"({"code":0,"data":{"indexes":[7,7,7]}})")});
      EnterBoard(run);
      if (expected == 1) run.Picture(fmt::format("board_restarted_{}", GetParam().name));
      EXPECT_EQ(GetParam().effects(run, traffic), expected) << "at restart " << 2 - expected;
    };
    // The first restart has its own process so that no static state reaches the second; what tells
    // the second that the effect was already given must come from the folder.
    expected == 1 ? InOwnProcess(restart) : restart();
  }
}

// The row's name becomes part of the test's name, so it may hold only letters, digits and
// underscores and must be unique in the table.
INSTANTIATE_TEST_SUITE_P(, KilledAfterPaying, testing::ValuesIn(kPaidKills),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tumblo
