/*
 * Plays the word game's progress features against a test server: check-in, tasks, grades, boards,
 * profile, payouts, prize wheel and cards. Play drives the screens by script, EditContent shapes
 * what the server holds, and traffic queues failures or loses replies. The checks then compare
 * what the screen shows with the player's record, the held currency and the number of requests
 * sent. Queued answers are used up in order, so they must be armed before the step that should
 * meet them. The restart tests run two apps in turn on one folder, the first in its own process.
 */
#include "engine/io/web.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "framework/config/game_config.h"
#include "protocol/profile.h"
#include "tests/support/word_moves.h"
#include "tests/support/word_test.h"
#include "wordgame/check_in/check_in.h"
#include "wordgame/common/progress_share.h"
#include "wordgame/common/routes.h"
#include "wordgame/prizes/card_btn.h"
#include "wordgame/prizes/turn_table.h"
#include "wordgame/ranking/rank.h"
#include "wordgame/redeem/exchange.h"

namespace tumblo {
namespace {

using server::GameContent;
using server::Response;

class ProgressTest : public WordTest {
 protected:
  // Needs the home screen in front. The answers are read after the wait, because they belong to
  // the level that the tap opens.
  void WinLevel() {
    Play("tap Home/GoGame\nwait 2");
    for (const std::string& word : Answers()) Swipe(*this, word);
  }

  // The wallet is edited before entering, since the account receives it as its starting amount.
  // Cents are shown as a decimal: 150 appears as 1.50.
  void StartWith(int tokens, int cents) {
    app.Server().EditContent([=](GameContent& content) { content.starting_wallet = {tokens, cents}; });
    EnterAfter(0);
  }

  // A wrong message fails without ending the step, so the pop-up is still closed and does not
  // cover what the test taps next.
  void Acknowledge(const std::string& message) {
    Play("until CurrencyTip/okbtn\nwait 0.5");
    EXPECT_EQ(TextOf("CommonTip"), message);
    Play("tap okbtn");
  }
};

// Nothing out of nothing counts as full instead of dividing by zero, and 9 of 4 is capped at 1. A
// quarter is exact in binary, so plain equality will do.
TEST(ProgressRules, ABarIsDefinedForAnyNumbers) {
  EXPECT_EQ(ProgressShare(0, 0), 1);
  EXPECT_EQ(ProgressShare(1, 4), 0.25f);
  EXPECT_EQ(ProgressShare(9, 4), 1);
}

// The entry is the number of days modulo the cycle's length, plus its start: 6 gives 7, 7 wraps to
// 1, and 13 % 7 + 1 is 7 again. The result points into the data's own list, hence the comparison
// of addresses.
TEST(ProgressRules, TheCheckInRewardGoesRoundItsCycle) {
  CheckInData data{.checkInRewardRules = std::vector<OneDayData>(8), .milestoneEnd = 7, .milestoneStart = 1};
  for (const auto& [days, entry] : {std::pair{0, 1}, {6, 7}, {7, 1}, {13, 7}}) {
    data.continueCheckInDays = days;
    EXPECT_EQ(NextCheckInReward(data), &data.checkInRewardRules[entry]);
  }
  // The days are still 13, which needs entry 7, but the last index is now 6. The answer must be
  // null and not a read past the end.
  data.checkInRewardRules.pop_back();
  EXPECT_EQ(NextCheckInReward(data), nullptr);
  // An end of 0 with a start of 1 makes a cycle of no days, which must not be used as a divisor.
  data.milestoneEnd = 0;
  EXPECT_EQ(NextCheckInReward(data), nullptr);
}

TEST_F(ProgressTest, ARefusedCheckInLetsTheGiftBeOpenedAgainAndThePopUpStillCloses) {
  traffic.Answer("/account/doCheckIn", {Response::Enciphered(R"({"code":1,"message":"No"})")});
  // The pop-up closes on its own timer after Collect. At about 1.3 seconds it is still up with the
  // gift opened again and Collect enabled; at about 1.8 it is gone.
  Play("until CheckIn/Red\ntap Red\nwait 1.3\ntap Collect\nwait 0.1\ntap Red\nwait 1.2");
  EXPECT_TRUE(FindVisible("Collect")->Get<Button>()->IsEnabled());
  Play("wait 0.5");
  EXPECT_FALSE(IsShown("CheckIn"));
  // A refusal is final: the check-in is not sent again, and no reward is claimed for it.
  EXPECT_EQ(traffic.Count("/account/doCheckIn"), 1);
  EXPECT_EQ(traffic.Count("/reward/add"), 0);
  // Collecting ends it for the day, whatever the server said.
  Play("tap levelOn\nwait 0.5\ntap homeOn\nwait 0.5");
  EXPECT_FALSE(IsShown("CheckIn"));
}

TEST_F(ProgressTest, TheHomeScreenOffersTheCheckInOnEachNewDay) {
  const auto collect = [this] { Play("until CheckIn/Red\ntap Red\nuntil Collect\nwait 0.3\ntap Collect\nwait 2"); };
  collect();
  Play("tap levelOn\nwait 0.5\ntap homeOn\nwait 0.5");
  EXPECT_FALSE(IsShown("CheckIn"));

  // 86400 seconds are one whole day, so a new check-in is due while the player is heading into a
  // match. It has to wait until the home screen is back in front.
  Play("skip 86400\ntap Home/vs\nwait 0.5\ntap VSHall/play\nwait 1");
  EXPECT_FALSE(IsShown("CheckIn")) << "not behind a match's countdown";
  Play("until MainGame/tile\ntap backhome\nwait 1.5\ntap VSHall/Close");
  Play("until CheckIn/Red\ntap Red\nuntil Collect\nexpect checkreward +80");
  // The first day paid 50 on top of 500 and the second pays 80, which makes 630 with one claim for
  // each day.
  Play("tap Collect\nwait 2\nexpect Home/golds 630");
  EXPECT_EQ(Held(GameCurrencyType::Gold), 630);
  EXPECT_EQ(traffic.Count("/reward/add"), 2);
}

TEST_F(ProgressTest, ACheckInWhoseClaimFailsIsClaimedAgainAndPaid) {
  // Only the first claim fails. The repeat pays 50 once, so two requests still end at 550.
  traffic.Answer("/reward/add", {Response::Status(503)});
  Play("until CheckIn/Red\ntap Red\nuntil Collect\nwait 0.3\ntap Collect\nwait 2\nexpect Home/golds 550");
  EXPECT_EQ(traffic.Count("/reward/add"), 2);
  EXPECT_EQ(PlayerInfoManager::Instance().GetPlayer().token, 550) << "the server's record";
}

// The server answers a check-in sent again with the reward that it gave, until that is claimed.
const TrafficFault kCheckInFaults[] = {
    {"Unavailable", [](Traffic& traffic) { traffic.Answer("/account/doCheckIn", {Response::Status(503)}); }},
    {"ReplyLost", [](Traffic& traffic) { traffic.LoseReplies("/account/doCheckIn", 1); }},
};

// Joins the helpers above with a fault as parameter, so that one test body runs under each fault
// in the list.
class FailedCheckIn : public ProgressTest, public testing::WithParamInterface<TrafficFault> {};

// With Unavailable the server never took the first check-in; with ReplyLost it did, and the second
// request gets the same reward back. Both must look alike to the player: two check-ins sent, one
// claim, and 500 + 50 tokens on the server and in the game.
TEST_P(FailedCheckIn, IsSentAgainAndPaysTheDayOnce) {
  GetParam().strike(traffic);
  Play("until CheckIn/Red\ntap Red\nuntil Collect\nwait 0.3\ntap Collect\nwait 3\nexpect Home/golds 550");
  EXPECT_EQ(traffic.Count("/account/doCheckIn"), 2);
  EXPECT_EQ(traffic.Count("/reward/add"), 1);
  EXPECT_EQ(StoredPlayer(*this)->token, 550);
  EXPECT_EQ(Held(GameCurrencyType::Gold), 550);
  Play("tap levelOn\nwait 0.5\ntap homeOn\nwait 0.5");
  EXPECT_FALSE(IsShown("CheckIn"));
}

// The prefix is empty, so the fault's name alone ends the test's name. Such names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, FailedCheckIn, testing::ValuesIn(kCheckInFaults),
                         [](const auto& test) { return test.param.name; });

TEST_F(ProgressTest, ATaskIsCompletedByPlayAnnouncedAndClaimedOnce) {
  app.Server().EditContent([](GameContent& content) {
    // With a target of 1, the single level won below completes the task. The edit comes before
    // entering, so the first list already carries it.
    content.word_progress.daily_tasks.at(0).targetNum = 1;
    content.word_progress.daily_tasks.at(0).title = "Complete 1 level";
  });
  EnterAfter(1);
  WinLevel();
  Play("until CompleteTask/Bg\nwait 0.6\nexpect CompleteTask/describe Complete 1 Level");
  Picture("words_task_notice");
  Play("tap CompleteTask/Bg\nwait 0.5");
  Picture("words_task_done");
  // Read after the win, whose own income would otherwise be mixed up with the task's 100.
  const int before = Held(GameCurrencyType::Gold);
  Play(fmt::format("tap rewardbtn\nwait 3\nexpect DailyTask/golds {}", before + 100));
  EXPECT_EQ(PlayerInfoManager::Instance().GetPlayer().token, before + 100);
  EXPECT_FALSE(IsShown("rewardbtn"));
  Play("tap DailyTask/back\ntap WinShow/Gold");
}

// Each visit to the tab asks for the list, and one that left the server before a claim still offers the task.
TEST_F(ProgressTest, AClaimedTaskStaysClaimedWhenAnOlderListArrives) {
  app.Server().EditContent([](GameContent& content) { content.word_progress.daily_tasks.at(0).targetNum = 0; });
  EnterAfter(0);
  // This first visit leaves a list with the finished task on the screen. Without it there would be
  // no rewardbtn to tap while the next list is held back.
  Play("tap taskOn\nwait 0.5\ntap DailyTask/back\nwait 0.5");
  const int before = Held(GameCurrencyType::Gold);
  // The second list is asked for before the claim but arrives after it, still offering the task.
  // The claimed state has to win over it, or the 100 could be claimed twice.
  Web::HoldReplies(true);
  Play("tap taskOn\ntap rewardbtn");
  Web::HoldReplies(false);
  Play("wait 3");
  EXPECT_FALSE(IsShown("rewardbtn"));
  EXPECT_EQ(traffic.Count("/reward/add"), 1);
  EXPECT_EQ(Held(GameCurrencyType::Gold), before + 100);
}

// One asked for while a claim is still on its way may have left the server before the claim was taken.
TEST_F(ProgressTest, AClaimedTaskStaysClaimedWhenAListComesWhileTheClaimWaits) {
  app.Server().EditContent([](GameContent& content) { content.word_progress.daily_tasks.at(0).targetNum = 0; });
  EnterAfter(0);
  Play("tap taskOn\nwait 0.5");
  const int before = Held(GameCurrencyType::Gold);
  // Three failures keep the claim waiting long enough for the tab to be closed and opened again.
  traffic.Answer("/reward/add", std::vector(3, Response::Status(503)));
  Play("tap rewardbtn\nwait 0.2\ntap DailyTask/back\nwait 0.2");
  const int lists = traffic.Count("/task/gameTasks");
  Play("tap taskOn\nwait 0.5");
  // These two make sure that the case is really the one meant: a new list was asked for while the
  // claim was still unanswered. If timing changes, the test stops here and does not pass for the
  // wrong reason.
  ASSERT_EQ(traffic.Count("/task/gameTasks"), lists + 1);
  ASSERT_FALSE(PlayerInfoManager::Kept().Empty()) << "the claim was answered before the list";
  EXPECT_FALSE(IsShown("rewardbtn"));

  Play("wait 3");
  ASSERT_TRUE(PlayerInfoManager::Kept().Empty());
  EXPECT_EQ(traffic.Count("/task/gameTasks"), lists + 2) << "once the claim is answered";
  EXPECT_FALSE(IsShown("rewardbtn"));
  EXPECT_TRUE(IsShown("DailyTask/claimed"));
  EXPECT_EQ(Held(GameCurrencyType::Gold), before + 100);
}

// The store sends its requests in order, and tries one that the server fails again for ever: while it waits, each
// list is taken all the same, with the claimed task shown as claimed.
TEST_F(ProgressTest, AClaimThatIsNeverAnsweredHoldsBackNoList) {
  app.Server().EditContent([](GameContent& content) { content.word_progress.daily_tasks.at(0).targetNum = 0; });
  EnterAfter(0);
  Play("tap taskOn\nwait 0.5");
  // More failures than the test can use up, so the claim is still waiting after the 60 seconds.
  traffic.Answer("/reward/add", std::vector(100, Response::Status(503)));
  Play("tap rewardbtn\nwait 0.2\ntap DailyTask/back\nwait 60");
  // Changed on the server after the claim began to wait. Seeing the new title proves that a fresh
  // list was taken, while the other task stays claimed.
  app.Server().EditContent([](GameContent& content) { content.word_progress.daily_tasks.at(1).title = "Fresh"; });
  Play("tap taskOn\nwait 0.5");
  ASSERT_FALSE(PlayerInfoManager::Kept().Empty());
  EXPECT_TRUE(std::ranges::any_of(VisibleObjects(*FindVisible("DailyTask")),
                                  [](const Ref<Node>& row) { return ShownText(*row) == "Fresh"; }));
  EXPECT_FALSE(IsShown("rewardbtn"));
  EXPECT_TRUE(IsShown("DailyTask/claimed"));
  Picture("tasks_while_a_claim_waits");
}

TEST_F(ProgressTest, VideosCountAndTheTabIsMarkedUntilItIsOpened) {
  app.Server().EditContent([](GameContent& content) { content.word_progress.daily_tasks.at(1).targetNum = 1; });
  EnterAfter(0);
  Play("tap taskOn\nwait 0.5\ntap DailyTask/back");
  ASSERT_TRUE(ShowRewardVideo({}));
  WatchVideo(app);
  // The notice goes away by itself after about 5 seconds, but the mark on the tab stays until the
  // tab is opened.
  Play("until CompleteTask/Bg\nwait 0.5\nexpect CompleteTask/describe Watch 1 Ad\nwait 4.6");
  EXPECT_FALSE(IsShown("CompleteTask"));
  EXPECT_TRUE(IsShown("taskComplete"));
  Play("tap taskOn\nwait 0.5\ntap rewardbtn\nwait 3\nexpect DailyTask/diamonds 0.15");
  EXPECT_FALSE(IsShown("taskComplete"));

  // The day ends while the screen is open.
  Play("skip 43200\nfocus off\nfocus on\nwait 3");
  EXPECT_FALSE(IsShown("claimed"));
  // The 43200 seconds skipped are 12 hours and carry the clock past the end of the day. A prefix
  // of 23:5 means that less than ten minutes of the new day have gone, and the claimed task has
  // left with the old one.
  EXPECT_TRUE(TextOf("DayDown").starts_with("23:5"));
}

TEST_F(ProgressTest, TheDaysCountdownKeepsWithinBoundsWhateverTheServerSays) {
  EnterAfter(0);
  // The time left is capped at INT_MAX seconds: 2147483647 is 596523 hours, 14 minutes and 7
  // seconds. The last digit is left out because the countdown is already running. A negative time
  // shows as zero.
  for (const auto& [left, shown] : {std::pair{INT64_MAX, "596523:14:0"}, {INT64_MIN, "00:00:00"}}) {
    const std::string reply = fmt::format(R"({{"code":0,"data":{{"todayLeftTime":{}}}}})", left);
    traffic.Answer("/task/gameTasks", {Response::Enciphered(reply)});
    Play("tap taskOn\nwait 0.2");
    EXPECT_TRUE(TextOf("DayDown").starts_with(shown)) << TextOf("DayDown");
    Play("tap DailyTask/back");
  }
}

// While that list is on its way, the screen does not keep asking.
TEST_F(ProgressTest, TheEndOfTheDayAsksForTheNextDaysList) {
  GameConfig::EnableDebug = true;
  EnterAfter(0);
  // 1500 milliseconds, so the day ends early in the 5 seconds during which replies are held. One
  // request and one log line must cover that whole wait; asking on each tick would raise both.
  traffic.Answer("/task/gameTasks", {Response::Enciphered(R"({"code":0,"data":{"todayLeftTime":1500}})")});
  Play("tap taskOn\nwait 0.2");
  const int asked = traffic.Count("/task/gameTasks");
  Web::HoldReplies(true);
  Play("wait 5");
  Web::HoldReplies(false);
  Play("wait 0.5");
  EXPECT_EQ(log.Count("today over"), 1);
  EXPECT_EQ(traffic.Count("/task/gameTasks"), asked + 1);
  EXPECT_FALSE(TextOf("DayDown").starts_with("00:00:")) << "the new day's time counts down";
}

TEST_F(ProgressTest, AGradeIsReachedCelebratedAndListed) {
  EnterAfter(1);
  traffic.Answer("/account/modify", {Response::Status(503)});
  // The first attempt meets the 503 and the second goes through, so a failed choice must leave the
  // dialog usable.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Play("tap Home/upgrade\nwait 0.5\ntap man\nwait 0.5\ntap btn_ok\nwait 1\ntap UpGrade/close");
  }
  // Choosing a gender leaves the name null in the request, so that the player's name is not
  // touched.
  EXPECT_TRUE(LastBody<EditProfileBody>("/account/modify").name.IsNull());

  const MapReward reward = WordZone::MapConfigs.at(2).reward;
  // The 200 goes in as the third amount, reaches the next grade, and is shown further down as
  // 200/400.
  PlayerInfoManager::Instance().RewardReport(reward, 0, 0, 200);
  Play("until Upbtn\nwait 0.5\nexpect nowname Schoolboy\nexpect toname Paperboy");
  Picture("words_grade_prompt");
  // The button to go on is held back during the celebration: not there after 2.2 seconds, ready by
  // 4.5.
  Play("tap Upbtn\nwait 2.2");
  EXPECT_FALSE(IsShown("nextlevel"));
  Play("wait 2.3");
  Picture("words_grade_celebration");
  Play("tap nextlevel\nuntil gradleProBtn\nexpect gradeshow Paperboy → Graduate\nexpect nowshow 200/400");
  EXPECT_FALSE(IsShown("CanUpGrade"));

  // A drag that ends where it began is a tap at that point. This one hits a grade already reached,
  // the later one a grade still ahead, whose text begins with "Sorry" and leaves by itself after
  // about 3 seconds.
  Play("tap gradleProBtn\nwait 0.5\ndrag -304 440 -304 440");
  EXPECT_EQ(TextOf("destext"), "Congratulations on completing the title of schoolboy, continue to get more titles");
  Picture("words_all_grades");
  Play("drag 304 30 304 30");
  EXPECT_TRUE(TextOf("destext").starts_with("Sorry"));
  Play("wait 3.1");
  EXPECT_FALSE(IsShown("GradeDescribe"));
}

TEST_F(ProgressTest, ABoardIsKeptUntilTheScreenCloses) {
  EnterAfter(0);
  // The failed board leaves Loading up, and coming back to its tab asks again. The overall board
  // is fetched once.
  traffic.Answer("/account/dailyboard", {Response::Status(503)});
  Play("tap Home/rank\nwait 0.5\ntap Today\nwait 0.5");
  EXPECT_TRUE(IsShown("Rank/Loading"));
  Play("tap Overall\nwait 0.3\nexpect MeView/maxlevel 500\ntap Today\nwait 0.5\nexpect MeView/maxlevel 0");
  EXPECT_EQ(traffic.Count("/account/leaderboard"), 1);
  Play("tap Rank/Close\ntap Home/rank\nwait 0.5\ntap Rank/Close");
  // The request that failed, the one that brought the board, and one more because closing the
  // screen dropped what was kept.
  EXPECT_EQ(traffic.Count("/account/dailyboard"), 3);

  // The name holds a markup tag that must be shown as typed, not applied. Rank 2 is drawn by the
  // object named 2, so the rank's text stays empty.
  ShowScreen<PreRank>()->SetData(
      {.selfRank = 2, .selfToken = 7, .userRankList = {{.name = "<size=90>Ada", .token = 12345678}}});
  Play("wait 0.5\nexpect RankItem/username <size=90>Ada");
  EXPECT_TRUE(IsShown("PreRank/MeView/2"));
  EXPECT_EQ(TextOf("PreRank/MeView/userrank"), "");
  Picture("words_single_board");
  Play("tap PreRank/Close\ntap Home/cash");
}

TEST_F(ProgressTest, TheProfileFollowsTheCashAndItsFormSendsOnlyItsOwnFields) {
  StartWith(500, 150);
  Play("tap profileOn\nwait 0.5\nexpect Profile/diamond 1.50\nexpect mediamond 1.50");
  EXPECT_EQ(FindVisible("Profile/unit")->Position(), Vec2(-140, 57));
  EXPECT_TRUE(IsShown("cashmask"));

  // A picture screen confirmed with no choice only closes; the form's back button leads to the profile.
  Play("tap photoMask\nwait 0.5\ntap Confirm\nwait 0.3\ntap editprofile\ntap back");
  EXPECT_TRUE(IsShown("Profile/editprofile") && IsShown("Navigation/profileOn"));
  EXPECT_EQ(traffic.Count("/media/upload"), 0);

  Play("tap editprofile\ntap save");
  Acknowledge("Edit Profile Success");
  const EditProfileBody sent = LastBody<EditProfileBody>("/account/modify");
  // The three text fields belong to the form, so they are sent even when empty. Null marks a field
  // that the form does not send, which keeps "cleared" apart from "left alone".
  for (const OptionalText* typed : {&sent.name, &sent.phoneNumber, &sent.email}) {
    EXPECT_TRUE(!typed->IsNull() && typed->IsEmpty());
  }
  EXPECT_TRUE(sent.avatar.IsNull() && sent.invitedZorvelCode.IsNull() && sent.gender.IsNull());
  EXPECT_TRUE(IsShown("Profile/editprofile"));
}

TEST_F(ProgressTest, ACashOutGoesToItsProcessingPage) {
  StartWith(500, 12345);
  Play("tap Home/Diamond\nwait 0.5\nexpect mediamond 123.45");
  EXPECT_EQ(FindVisible("unit")->Position(), Vec2(-200, 57));
  Picture("words_balance_enough");
  // Submitting with no address is stopped by the form's own message.
  Play("tap cashout\ntap Submit");
  Acknowledge("Please fill in the correct email!");
  Play("tap EmailField\ntype ada@mail.com\nwait 0.3");
  Picture("words_cash_out");

  traffic.Answer("/redeem/withdrawal", {Response::Enciphered(R"({"code":1,"message":"Closed"})")});
  Play("tap Submit");
  Acknowledge("Cash failed:\nClosed");
  EXPECT_TRUE(IsShown("SubmitMask"));
  // After a refusal the submit button stays masked until the form is opened again. The address is
  // not typed a second time, so it must have been kept. The payout takes 100.00 from 123.45, and
  // the 23.45 left is too little for another.
  Play("tap CashOut/Back\ntap cashout\ntap Submit");
  Acknowledge("Cash success");
  Picture("words_cash_out_processing");
  Play("tap CashingBack\nexpect mediamond 23.45\nexpect Home/diamonds 23.45");
  EXPECT_TRUE(IsShown("noenoughmask"));
}

// The server keeps the request, so the form shows it under way also after a restart, with cash enough for another.
TEST(CashOutRestart, ACashOutUnderWayIsNotOfferedAgain) {
  const TemporaryFolder folder;
  const auto open_form = [&](AppRun& run) {
    run.app.Server().EditContent([](GameContent& content) {
      // 250.00 leaves 150.00 after the payout, enough for a second one, so a hidden submit page
      // can only be due to the request under way. Without check-in rewards, no check-in pop-up
      // gets in the way.
      content.starting_wallet = {500, 25'000};
      content.word_progress.check_in_rewards.clear();
    });
    run.Play("until Home/GoGame\ntap profileOn\nwait 0.5\ntap docash\nwait 0.5");
  };
  // A process of its own keeps this run's static state out of the next one, which shares just the
  // folder with it.
  InOwnProcess([&] {
    AppRun run(folder.Path(), {.game = GameKind::Words});
    open_form(run);
    run.Play("tap EmailField\ntype ada@mail.com\ntap Submit\nuntil CurrencyTip/okbtn\ntap okbtn\ntap CashingBack");
    run.Play("tap docash\nwait 0.5");
    EXPECT_TRUE(AppRun::IsShown("Cashing"));
    run.Play("quit");
  });
  // The server's offer is slow to come: the form opened meanwhile takes it when it does.
  AppRun run(folder.Path(), {.game = GameKind::Words});
  int refused = 0;
  run.app.Server().SetHook([&](const server::Request& request, const server::Serve& serve) {
    // The path is tested first, so other requests are served without being counted. Offers 1 to 3
    // are dropped and the fourth is served, which is why the count must pass 3.
    if (request.path != "/redeem/paypalData" || ++refused > 3) return serve();
    return Response::Drop();
  });
  open_form(run);
  EXPECT_EQ(run.TextOf("CashOut/content"), "$100 Cash-out");
  ASSERT_TRUE(run.RunUntil([] { return AppRun::IsShown("Cashing"); }, 60));
  EXPECT_GT(refused, 3);
  EXPECT_FALSE(AppRun::IsShown("SubmitPage") || AppRun::IsShown("NoEnoughPage"));
  EXPECT_EQ(run.TextOf("Profile/diamond"), "150.00");
  run.Picture("words_cash_out_after_restart");
}

TEST_F(ProgressTest, AGiftCardCostsItsTokens) {
  StartWith(600'000, 0);
  LeaveHome();
  Exchange::FromUI = Exchange::From::Home;
  ShowScreen<Exchange>()->InitData(WordZone::amazonExchanges);
  Play("wait 0.3");
  Picture("words_gift_cards");
  EXPECT_FALSE(IsShown("card7"));
  // 600,000 tokens do not reach card2, which therefore shows GetMore. They do pay for card1, whose
  // price of 500,000 leaves 100,000.
  Play("tap card2\nwait 0.5\ntap GetMore\ntap card1\nwait 0.5\ntap emailinput\ntype ada@mail.com");
  Picture("words_gift_card_order");
  Play("tap Submit");
  Acknowledge("Exchange success");
  Picture("words_gift_card_processing");
  Play("tap exchangeback\ntap Exchange/back\nexpect Home/golds 100000");
}

// A request whose reply is lost may have been paid for: the amounts and the pages are then the server's.
TEST_F(ProgressTest, APayoutWhoseReplyIsLostShowsWhatTheServerDid) {
  StartWith(600'000, 25'000);
  // The loss is armed after typing and for one reply, so it can hit nothing but this submit. The
  // message is not compared, because what counts is the state shown afterwards.
  const auto submit_and_lose_the_reply = [this](const char* field) {
    Play(fmt::format("tap {}\ntype ada@mail.com", field));
    traffic.LoseReplies("/redeem/withdrawal", 1);
    Play("tap Submit\nuntil CurrencyTip/okbtn\nwait 0.5\ntap okbtn\nwait 1");
  };

  Play("tap Home/Diamond\nwait 0.5\nexpect mediamond 250.00\ntap cashout");
  submit_and_lose_the_reply("EmailField");
  Play("tap CashOut/Back\nexpect mediamond 150.00\ntap cashout\nwait 0.5");
  EXPECT_TRUE(IsShown("Cashing"));
  EXPECT_FALSE(IsShown("SubmitPage") || IsShown("NoEnoughPage"));
  Picture("words_cash_out_after_a_lost_reply");
  Play("tap CashingBack\ntap Close\nexpect Home/diamonds 150.00");

  LeaveHome();
  Exchange::FromUI = Exchange::From::Home;
  ShowScreen<Exchange>()->InitData(WordZone::amazonExchanges);
  Play("wait 0.3\ntap card1\nwait 0.5");
  submit_and_lose_the_reply("emailinput");
  Play("tap exchangeback\ntap card2\nwait 0.5");
  EXPECT_TRUE(IsShown("Exchangeing"));
  EXPECT_FALSE(IsShown("SubmitEmail") || IsShown("NoEnough"));
  // card2 was tapped, but the page must name card1, the order that is still under way.
  EXPECT_THAT(TextOf("exchangringtip"), testing::HasSubstr("$5 Gift"));
  Play("tap exchangeback\ntap Exchange/back\nexpect Home/golds 100000");
  // One request for each payout: a lost one is not sent again by itself, since the server may
  // already have paid it.
  EXPECT_EQ(traffic.Count("/redeem/withdrawal"), 2);
}

// As with a cash-out: the server keeps the request, so no second card is offered, in the same run or the next.
TEST(GiftCardRestart, AGiftCardUnderWayIsNotOfferedAgain) {
  const TemporaryFolder folder;
  const auto open_cards = [&](AppRun& run) {
    run.app.Server().EditContent([](GameContent& content) {
      content.starting_wallet = {600'000, 0};
      content.word_progress.check_in_rewards.clear();
    });
    run.Play("until Home/GoGame\nwait 1");
    LeaveHome();
    Exchange::FromUI = Exchange::From::Home;
    ShowScreen<Exchange>()->InitData(WordZone::amazonExchanges);
    run.Play("wait 0.3\ntap card2\nwait 0.5");
  };
  // The name checked is that of the first card, the one ordered, although card2 is tapped each
  // time.
  const auto expect_pending = [] {
    EXPECT_TRUE(AppRun::IsShown("Exchangeing"));
    EXPECT_FALSE(AppRun::IsShown("SubmitEmail") || AppRun::IsShown("NoEnough"));
    EXPECT_THAT(AppRun::TextOf("exchangringtip"),
                testing::HasSubstr(WordZone::amazonExchanges.giftCards[0].name.Str()));
  };
  InOwnProcess([&] {
    AppRun run(folder.Path(), {.game = GameKind::Words});
    open_cards(run);
    run.Play("tap exchangeback\ntap card1\nwait 0.5\ntap emailinput\ntype ada@mail.com\ntap Submit");
    run.Play("until CurrencyTip/okbtn\nwait 0.5\ntap okbtn\ntap exchangeback\ntap card2\nwait 0.5");
    expect_pending();
    run.Play("quit");
  });
  AppRun run(folder.Path(), {.game = GameKind::Words});
  // This ends with a tap on card2, so the pending page has to be there at once, with nothing
  // ordered in this run.
  open_cards(run);
  expect_pending();
}

TEST_F(ProgressTest, ThePrizeWheelOnlyTurnsClockwiseAndStopsOnItsResult) {
  EnterAfter(0);
  const Ref<TurnTable> wheel =
      Template::Load("WordGame/prize_wheel").Instantiate(FindVisible("Home/Middle"))->Get<TurnTable>();
  for (int spin = 0; spin < 4; ++spin) {
    Play("tap StartBtn\nwait 1");
    // The result is fixed while the wheel is still turning, before the second tap stops it. It
    // must not change after that.
    const int result = wheel->RollID();
    Play("tap StartBtn");
    ASSERT_TRUE(RunUntil([&, last = wheel->GetTempAngle()]() mutable {
      // The remainder folds a passage through the full turn into a small step: from 355 to 5 is
      // -350, which becomes 10. A negative step would be a turn backwards, and 17 or more a
      // visible jump.
      const float step = std::remainder(wheel->GetTempAngle() - std::exchange(last, wheel->GetTempAngle()), 360.f);
      EXPECT_TRUE(step >= 0 && step < 17) << step;
      return !wheel->IsSpinning();
    }));
    EXPECT_EQ(wheel->RollID(), result);
    EXPECT_NEAR(wheel->GetTempAngle(), TurnTable::END_PosZ[result], 1.01);
  }
  Picture("words_prize_wheel");
}

TEST_F(ProgressTest, ACardIsPlayedByASecondTapOrADragUpwards) {
  EnterAfter(0);
  std::string heard;
  for (const int x : {-200, 200}) {
    const Ref<Node> node = Template::Load("WordGame/card").Instantiate(FindVisible("Home/Middle"));
    node->SetX(x);
    // Each callback adds its label and the card's letter to one string, so the order across both
    // cards can be checked at the end.
    const auto note = [&, name = x < 0 ? "A " : "B "](const char* what) {
      return Callback<CardBtn&>(node, [&heard, name, what](CardBtn&) { heard += std::string(what) + name; });
    };
    node->Get<CardBtn>()->OneClick = note("select");
    node->Get<CardBtn>()->TwoClick = note("drop");
    node->Get<CardBtn>()->Click = note("play");
  }
  // Card A is played by the upward drag of 100, without being selected first; the downward drags
  // of 300 and 10 never play it. The two drags on B do not move and so count as taps, which
  // together give select, drop and play.
  Play("drag -200 0 -200 -100\ndrag -200 0 -200 300\ndrag -200 0 -200 10\ndrag 200 0 200 0");
  Picture("words_cards");
  Play("drag 200 0 200 0");
  EXPECT_EQ(heard, "playA selectA dropA selectB dropB playB ");
}

}  // namespace
}  // namespace tumblo
