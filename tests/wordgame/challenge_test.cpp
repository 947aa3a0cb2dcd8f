// The daily challenge, from its calendar through a day's tigers and back.
#include "engine/io/prefs.h"
#include "engine/io/web.h"
#include "tests/support/word_moves.h"
#include "tests/support/word_test.h"
#include "wordgame/challenge/d_challenge_manager.h"
#include "wordgame/challenge/daily_challenge.h"
#include "wordgame/rewards/currency_tip.h"

namespace tumblo {
namespace {

using server::Response;

// Plays the daily challenge through the real screens against the local server, with the clock
// moved by skips. The fixture's helpers follow a player's path: EnterAfter reaches home, then
// OpenCalendar, StartDay, Solve and CollectAndLeave must run in that order, as each waits for the
// screen that the next one needs. Results are checked on the screen, in DChallengeManager's record
// and in the requests that Traffic has kept. Failed, held or late replies are arranged before the
// step that sends the request, and days are often reported straight to the server before the
// calendar first asks for the month.
constexpr int kDay = 24 * 60 * 60;

// The clock starts on 11 March 2026.
class ChallengeTest : public WordTest {
 protected:
  void OpenCalendar() { Play("wait 0.1\ntap Home/DailyChallenge\nuntil TMonth/select\nwait 0.5"); }
  void StartDay() { Play("tap PlayChallenge\nuntil MainGame/tile\nwait 1"); }
  void CollectAndLeave() {
    Play("until CurrencyTip/okbtn\nwait 0.5\ntap okbtn\nuntil DailyChallenge/Buttom\nwait 0.2");
  }

  // The grid's cells in order, blanks included, so an index is a place in the grid and not a day.
  static std::vector<Ref<Node>> Cells(const std::string& month) {
    return FindScreen<DailyChallenge>()->getThis()->Child(month + "/MonthPar")->Children();
  }
  // A row of text for each week, with "." for a blank.
  static std::vector<std::string> Weeks(const std::string& month) {
    std::vector<std::string> weeks;
    for (int i = 0; const Ref<Node>& cell : Cells(month)) {
      // A new row starts at cells 0, 7, 14 and so on. Cell 0 always adds the first row, so back()
      // has one to write to.
      if (i++ % 7 == 0) weeks.emplace_back();
      weeks.back() += cell->Child("canenable")->IsActive() ? ". " : cell->Child<Text>("today")->GetText() + " ";
    }
    return weeks;
  }
  void TapCell(const std::string& month, int index) {
    // An index past the grid throws here, before anything is tapped.
    const Vec2 centre = Cells(month).at(index)->CanvasPosition();
    Play(fmt::format("drag {} {}\nwait 0.1", centre.x, centre.y));
  }
  void SwipeCalendar(int towards) {
    const float y = FindVisible("DailyMonth")->CanvasBounds().Centre().y;
    // Starts at x 0 and moves level: a y of 50 and a towards of 200 give "drag 0 50 200 50".
    // Positive values bring last month into view and negative ones bring this month back.
    Play(fmt::format("drag 0 {0} {1} {0}\nwait 0.7", y, towards));
  }

  // Spells a word that the tiger sits in, or one that it does not if there is such a word left.
  void SpellNext(bool with_tiger) {
    const MapConfig& level = FindScreen<MainGame>()->Play().mapConfig;
    const std::string board = BoardLetters();
    const LevelGrid grid = LevelGrid::Read(level.question, level.answers).value();
    std::string choice;
    for (const LevelGrid::Answer& answer : grid.answers) {
      std::string shown;
      // BoardLetters gives one character for each cell, so a cell's number is also its index in
      // the string. A half-filled CAT with a tiger on its second cell reads "C@.".
      for (const int cell : answer.cells) shown += board[cell];
      // A word whose cells already show all its letters is skipped, even if crossing words filled
      // them. The first open word is taken whatever it holds, as a fallback; later ones replace it
      // only if they match with_tiger, so the last match wins.
      if (shown != answer.text && (choice.empty() || (shown.find('@') != shown.npos) == with_tiger))
        choice = answer.text;
    }
    Swipe(*this, choice);
    // The wait is short once the board is full, so that a caller can still act before the day's
    // reward comes up, as the video test does.
    Play(IsComplete() ? "wait 0.5" : "wait 2.3");
  }
  static bool IsComplete() { return BoardLetters().find_first_of(".@") == std::string::npos; }
  void Solve(bool with_tigers) {
    // GAMEING is tested before IsComplete, which reads the play screen. The limit of ten words
    // ends the loop even if swipes stop filling the board.
    for (int words = 0; words < 10 && WordZone::GAMEING && !IsComplete(); ++words) SpellNext(with_tigers);
  }
  // Reads the app's own record, which can be ahead of the server while a report waits.
  // MonthOnServer gives the server's side.
  static int StarsOn(const char* day) { return DChallengeManager::Instance().GetDayChallengeStar(day); }
};

TEST(MonthChallenge, TheBarLeapsOverEachBoxAndEndsFull) {
  // The first ten days add 0.18 together, about 0.018 each, but day 11 alone adds 0.141 and day 21
  // adds 0.148. Those two steps are the leaps over the boxes.
  for (const auto& [days, fill] : {std::pair{0, 0.09}, {10, 0.27}, {11, 0.411}, {20, 0.6}, {21, 0.748}, {30, 1.0}}) {
    EXPECT_NEAR(MonthChallenge::FillFor(days, 30), fill, 1e-5) << days;
  }
}

TEST_F(ChallengeTest, ADayIsLeftResumedAndPlayedToThreeStars) {
  EnterAfter(0);
  OpenCalendar();
  const int tokens = Held(GameCurrencyType::Gold);
  StartDay();
  SpellNext(true);
  SpellNext(true);
  const std::string count = TextOf("tigercount");
  EXPECT_TRUE(count.starts_with("2/")) << count;
  Picture("words_challenge_play");

  // Leaving halfway must not count the day as finished, and the tiger count has to be the same on
  // return.
  Play("tap backhome\nuntil PlayChallenge\nexpect finishdays 0/31");
  StartDay();
  EXPECT_EQ(TextOf("tigercount"), count);
  EXPECT_TRUE(IsShown("challenge/star1"));
  Solve(true);
  CollectAndLeave();
  Play("until todaypass\nwait 1\nexpect finishdays 1/31");
  EXPECT_EQ(LastBody<ReportChallengeStarBody>("/daily/reportChallenge").star, 3);
  EXPECT_GT(Held(GameCurrencyType::Gold), tokens);
  EXPECT_EQ(TextOf("DailyChallenge/golds"), std::to_string(Held(GameCurrencyType::Gold)));

  // Playing it again, and worse, neither pays nor counts nor takes a star away.
  StartDay();
  EXPECT_TRUE(TextOf("tigercount").starts_with("0/"));
  Solve(false);
  // No CollectAndLeave here: a replay pays nothing, so there is no reward to collect before the
  // calendar returns.
  Play("until PlayChallenge\nexpect finishdays 1/31");
  EXPECT_EQ(StarsOn("2026-03-11"), 3);
  EXPECT_EQ(traffic.Count("/daily/reportChallenge"), 1);
  EXPECT_EQ(traffic.Count("/reward/add"), 1);

  // March 2026 begins on a Sunday, the first column, so index 9 is the 10th and index 10 the 11th.
  // Selecting the finished day again offers the ordinary level.
  TapCell("TMonth", 9);
  TapCell("TMonth", 10);
  Play("expect playlevel LEVEL 1\ntap PlayNormal\nuntil MainGame/tile\nexpect levelshow LEVEL 1");
  EXPECT_FALSE(IsShown("MainGame/challenge"));
}

// The month as the server holds it.
DailyChallengeData MonthOnServer(AppRun& run) {
  std::optional<DailyChallengeData> month;
  Request<DailyChallengeData>("/daily/challengeData", DailyChallengeBody{.month = "2026-03"})
      .Send({kNoOwner, [&](const Outcome<DailyChallengeData>& outcome) {
               if (outcome.Ok()) month = outcome.data;
             }});
  EXPECT_TRUE(run.RunUntil([&] { return month.has_value(); }));
  return month.value_or(DailyChallengeData{});
}

void ExpectTodayDone(AppRun& run) {
  const DailyChallengeData month = MonthOnServer(run);
  // Exactly one day, so a report that was sent twice must not count twice.
  EXPECT_EQ(month.monthChallengedCount, 1);
  // The server's list has no blanks and starts at the 1st, so index 10 is the 11th.
  EXPECT_GE(month.dailyDataList.at(10).star, 1);
}

TEST_F(ChallengeTest, ADaysStarsReachTheServerAfterAFailedReport) {
  traffic.Answer("/daily/reportChallenge", {Response::Status(503)});
  EnterAfter(0);
  OpenCalendar();
  StartDay();
  Solve(false);
  CollectAndLeave();
  Play("wait 2\nexpect finishdays 1/31");
  // The refused report and the one sent again.
  EXPECT_EQ(traffic.Count("/daily/reportChallenge"), 2);
  ExpectTodayDone(*this);
}

// The last field tells whether the server has handled the request when the kill comes.
const KillPoint kStarKills[] = {{"BeforeTheReportArrives", "/daily/reportChallenge", false},
                                {"AfterTheReport", "/daily/reportChallenge", true}};

class KilledChallenge : public testing::TestWithParam<KillPoint> {};

// The calendar of the next start shows the day done, also while its report waits.
TEST_P(KilledChallenge, KeepsItsStarsAfterTheRestart) {
  // Declared outside the child process, so what the killed game and its server saved there is
  // found again by the second run.
  const TemporaryFolder folder;
  const Options words{.game = GameKind::Words};
  const auto open_calendar = [](AppRun& run) {
    run.app.Server().EditContent([](server::GameContent& content) { content.word_progress.check_in_rewards.clear(); });
    run.Play("until Home/GoGame\nwait 0.1\ntap Home/DailyChallenge\nuntil TMonth/select\nwait 0.5");
  };
  InOwnProcess([&] {
    AppRun run(folder.Path(), words);
    open_calendar(run);
    KillAt(run, GetParam());
    run.Play("tap PlayChallenge\nuntil MainGame/tile\nwait 1");
    const MapConfig& level = FindScreen<MainGame>()->Play().mapConfig;
    const LevelGrid grid = LevelGrid::Read(level.question, level.answers).value();
    for (const LevelGrid::Answer& answer : grid.answers) {
      Swipe(run, answer.text);
      run.Play("wait 2.3");
    }
    AwaitKill(run);
  });

  AppRun run(folder.Path(), words);
  // Declared after run, so it is destroyed first and can still take its hook off the living
  // server.
  Traffic traffic(run.app.Server());
  // Two refusals keep a waiting report on the device while the calendar opens. In the case killed
  // before arrival, the stars checked next can therefore come only from the device.
  traffic.Answer("/daily/reportChallenge", {Response::Status(503), Response::Status(503)});
  open_calendar(run);
  EXPECT_GE(DChallengeManager::Instance().GetDayChallengeStar("2026-03-11"), 1);
  run.Play("wait 3\nexpect finishdays 1/31");
  EXPECT_LE(traffic.Count("/reward/add"), 1);
  ExpectTodayDone(run);
}

INSTANTIATE_TEST_SUITE_P(, KilledChallenge, testing::ValuesIn(kStarKills),
                         [](const auto& test) { return test.param.name; });

// A saved count may be damaged, and a day whose tigers have all been caught has none left to give.
TEST_F(ChallengeTest, TheTigerCountStaysWithinTheDay) {
  EnterAfter(0);
  OpenCalendar();
  StartDay();
  const int level = FindScreen<MainGame>()->Play().mapConfig.level;
  const std::string all = fmt::format("{0}/{0}", TextOf("target3"));
  Play("tap backhome\nuntil PlayChallenge");
  // Written between leaving the day and starting it again, in the form "level:count". The count is
  // the largest int, so adding even one more tiger to it unbounded would overflow.
  Prefs::SetString("ReproduceTigersValue", fmt::format("{}:{}", level, std::numeric_limits<int>::max()));
  StartDay();
  SpellNext(true);
  EXPECT_EQ(TextOf("tigercount"), all);

  Play("tap backhome\nuntil PlayChallenge");
  StartDay();
  // With every tiger already counted, the resumed board must show none, though words are still
  // open. Solving those must not raise the count.
  EXPECT_EQ(BoardLetters().find('@'), std::string::npos) << BoardLetters();
  Solve(true);
  EXPECT_EQ(TextOf("tigercount"), all);
}

// A video started as the last word goes in pays out over the day's reward, which must still lead back.
TEST_F(ChallengeTest, AVideoRewardOverTheDaysRewardStillLeadsBack) {
  Prefs::SetInt(MainGame::kFirstVideoKey, 1);
  EnterAfter(0);
  OpenCalendar();
  StartDay();
  Solve(false);
  // Solve returns half a second after the last word, which leaves time to start the video. The
  // day's reward then appears while the video plays.
  Play("tap Right/video\nuntil SampleVideo\nwait 3");
  EXPECT_TRUE(IsShown("CurrencyTip/okbtn"));
  WatchVideo(app);
  // Nothing taps okbtn here: the calendar has to come back without it.
  Play("until DailyChallenge/Buttom");
}

// So does a late message over it, such as a reply from the cash-out screen.
TEST_F(ChallengeTest, AMessageOverTheDaysRewardStillLeadsBack) {
  EnterAfter(0);
  OpenCalendar();
  StartDay();
  Solve(false);
  Play("until CurrencyTip/okbtn");
  // Puts a message over the reward that is already open. Its okbtn must still lead to the
  // calendar.
  CurrencyTip::GetInstance()->SetTip("Processing, please wait");
  Play("wait 0.5\ntap okbtn\nuntil DailyChallenge/Buttom");
}

TEST_F(ChallengeTest, TheTenthDayOpensTheFirstGiftOnce) {
  EnterAfter(0);
  for (int day = 1; day <= 9; ++day) {
    // The stars run 3, 2, 1 and repeat: day 1 gives 1 + 5 % 3 = 3, day 2 gives 1 + 10 % 3 = 2 and
    // day 3 gives 1 + 15 % 3 = 1.
    const ReportChallengeStarBody report{.today = fmt::format("2026-03-0{}", day), .star = 1 + day * 5 % 3};
    Request<>("/daily/reportChallenge", report).Send();
  }
  OpenCalendar();
  Play("tap tenreward/seereward\nwait 0.5\nexpect tenreward/rewardnumber 300");
  // With nine days done, a tap on the box shows what it holds but claims nothing.
  EXPECT_EQ(traffic.Count("/reward/add"), 0);
  Picture("words_challenge");
  Play("tap thirtyreward/seereward\nwait 0.5\nexpect thirtyreward/rewardnumber 1.50");

  // The 10th, a past day that is still open and completes the ten.
  TapCell("TMonth", 9);
  StartDay();
  Solve(false);
  CollectAndLeave();
  EXPECT_GE(StarsOn("2026-03-10"), 1);
  EXPECT_FALSE(IsShown("todayProcess/light1"));
  // Read after the day's own reward, so that the 300 can come only from the gift.
  const int tokens = Held(GameCurrencyType::Gold);
  Play("until tenreward/ready\ntap tenreward/seereward\nwait 1");
  Picture("words_challenge_gift");
  Play(fmt::format("tap tenreward/seereward\nwait 2\nexpect DailyChallenge/golds {}", tokens + 300));
  EXPECT_EQ(Held(GameCurrencyType::Gold), tokens + 300);
  // One for the day and one for the gift; the second tap on the box adds none.
  EXPECT_EQ(traffic.Count("/reward/add"), 2);
}

// On a new day the month's record is asked for again, and one that left the server before a claim still offers the
// gift.
TEST_F(ChallengeTest, AClaimedGiftStaysClaimedWhenAnOlderRecordArrives) {
  EnterAfter(0);
  for (int day = 1; day <= 10; ++day) {
    Request<>("/daily/reportChallenge", ReportChallengeStarBody{.today = fmt::format("2026-03-{:02}", day), .star = 1})
        .Send();
  }
  OpenCalendar();
  Play("until tenreward/ready\ntap DailyChallenge/back\nskip 86400\nwait 0.5");
  // The calendar asks for the new day's record and the gift is claimed while replies are held. The
  // record was asked for first, so it still offers the gift when both are let through.
  Web::HoldReplies(true);
  Play("tap Home/DailyChallenge\ntap tenreward/seereward");
  Web::HoldReplies(false);
  Play("wait 2.5\ntap tenreward/seereward\nwait 2.5");
  EXPECT_EQ(traffic.Count("/reward/add"), 1);
}

// One asked for while a claim is still on its way may have left the server before the claim was taken.
TEST_F(ChallengeTest, AClaimedGiftStaysClaimedWhenARecordComesWhileTheClaimWaits) {
  EnterAfter(0);
  for (int day = 1; day <= 10; ++day) {
    Request<>("/daily/reportChallenge", ReportChallengeStarBody{.today = fmt::format("2026-03-{:02}", day), .star = 1})
        .Send();
  }
  OpenCalendar();
  Play("until tenreward/ready");
  const int tokens = Held(GameCurrencyType::Gold);
  // Three refusals and then the real answer make four requests for one claim, the number expected
  // at the end.
  traffic.Answer("/reward/add", std::vector(3, Response::Status(503)));
  Play("tap tenreward/seereward\nwait 0.2\ntap DailyChallenge/back\nskip 86400\nwait 0.2");
  const int records = traffic.Count("/daily/challengeData");
  Play("tap Home/DailyChallenge\nwait 0.5");
  ASSERT_EQ(traffic.Count("/daily/challengeData"), records + 1);
  // An assertion, because the rest proves something only if the claim is still waiting when the
  // record arrives.
  ASSERT_FALSE(PlayerInfoManager::Kept().Empty()) << "the claim was answered before the record";
  EXPECT_FALSE(IsShown("tenreward/ready"));

  Play("wait 3");
  ASSERT_TRUE(PlayerInfoManager::Kept().Empty());
  // The record taken during the claim may be out of date, so the month is asked for once more
  // after the claim is answered.
  EXPECT_EQ(traffic.Count("/daily/challengeData"), records + 2) << "once the claim is answered";
  EXPECT_FALSE(IsShown("tenreward/ready"));
  Play("tap tenreward/seereward\nwait 0.5");
  EXPECT_EQ(traffic.Count("/reward/add"), 4);
  EXPECT_EQ(Held(GameCurrencyType::Gold), tokens + 300);
}

// While a claim of a gift is tried again for ever, each record of the month is taken, with the gift shown as claimed.
TEST_F(ChallengeTest, AClaimThatIsNeverAnsweredHoldsBackNoRecord) {
  EnterAfter(0);
  const auto report = [](int day) {
    Request<>("/daily/reportChallenge", ReportChallengeStarBody{.today = fmt::format("2026-03-{:02}", day), .star = 1})
        .Send();
  };
  for (int day = 1; day <= 10; ++day) report(day);
  OpenCalendar();
  Play("until tenreward/ready");
  // Enough refusals to outlast the test, so the claim stays unanswered throughout.
  traffic.Answer("/reward/add", std::vector(100, Response::Status(503)));
  Play("tap tenreward/seereward\nwait 0.2\ntap DailyChallenge/back\nwait 60");
  // Goes straight to the server after the app has taken its record of ten days. Showing 11 then
  // proves that the newer record was accepted while the claim waits.
  report(11);
  Play("skip 86400\nwait 0.2\ntap Home/DailyChallenge\nwait 0.5");
  ASSERT_FALSE(PlayerInfoManager::Kept().Empty());
  EXPECT_EQ(TextOf("finishdays"), "11/31");
  EXPECT_FALSE(IsShown("tenreward/ready"));
  Picture("calendar_while_a_claim_waits");
}

TEST_F(ChallengeTest, TheCalendarFollowsTheServersDayThroughShortAndLongMonths) {
  // The first two requests for a record fail, one by status and one by a lost connection. The
  // calendar must still fill in.
  traffic.Answer("/daily/challengeData", {server::Response::Status(503), server::Response::Drop()});
  EnterAfter(0);
  OpenCalendar();
  EXPECT_EQ(Weeks("TMonth").size(), 5u);
  EXPECT_EQ(Weeks("TMonth").back(), "29 30 31 . . . . ");
  FindScreen<DailyChallenge>()->InitChallengeData({.month = "2026-03", .today = "2026-13-40"});
  EXPECT_EQ(Weeks("TMonth").back(), "29 30 31 . . . . ") << "a day that no calendar has";
  // Index 11 is the 12th, a day still to come, so the selection has to stay on the 11th.
  TapCell("TMonth", 11);
  Play("expect selecttoday 11");

  SwipeCalendar(200);
  // February 2026 starts on a Sunday and has 28 days, which fills four rows exactly. Index 27 is
  // therefore the 28th.
  EXPECT_EQ(Weeks("BMonth").size(), 4u);
  EXPECT_FALSE(IsShown("PlayChallenge") || IsShown("PlayNormal") || IsShown("completeProcess"));
  TapCell("BMonth", 27);
  Play("expect beforeMonth Feb\nexpect selecttoday 28\nuntil PlayNormal");
  Picture("words_challenge_last_month");
  SwipeCalendar(-200);
  EXPECT_TRUE(IsShown("thisMonth") && !IsShown("PlayNormal"));

  Play(fmt::format("tap DailyChallenge/back\nskip {}\nwait 1", kDay));
  OpenCalendar();
  Play("expect selecttoday 12\nexpect thisday 12\nuntil PlayChallenge");

  // From 12 March it is 294 days to 31 December and 31 more to 31 January 2027.
  Play(fmt::format("tap DailyChallenge/back\nskip {}\nwait 1", 325 * kDay));
  // The app learns of so great a leap only as the screen opens, and has to ask for other months than it first did.
  OpenCalendar();
  Play("wait 2");
  Play("expect thisMonth Jan\nexpect selecttoday 31\nexpect finishdays 0/31");
  // January 2027 starts on a Friday: five blanks and 31 days need 36 cells, one more than five
  // rows hold. Index 5 is the 1st and index 35 the 31st, alone in the sixth row.
  EXPECT_EQ(Weeks("TMonth").size(), 6u);
  EXPECT_EQ(Weeks("TMonth").front(), ". . . . . 1 2 ");
  EXPECT_EQ(Weeks("BMonth").front(), ". . 1 2 3 4 5 ");
  EXPECT_EQ(DChallengeManager::Instance().GetData(false)->month, "2026-12");
  TapCell("TMonth", 5);
  TapCell("TMonth", 35);
  Play("expect selecttoday 31");
  Picture("words_challenge_six_rows");
}

// The record of a new day selects that day, and offers it whichever month is in view.
TEST_F(ChallengeTest, ANewDaysRecordOffersTheDayOverLastMonth) {
  EnterAfter(0);
  OpenCalendar();
  SwipeCalendar(200);
  EXPECT_FALSE(IsShown("PlayChallenge"));
  Play(fmt::format("tap DailyChallenge/back\nskip {}\nwait 1", kDay));
  Play("tap Home/DailyChallenge\nuntil PlayChallenge");
  // The day is offered although the calendar still stands on last month, where it was left.
  EXPECT_TRUE(IsShown("beforeMonth"));
  Picture("words_challenge_today_over_last_month");
}

TEST_F(ChallengeTest, TheHelpTurnsOnePageForEachSwipeAndKeepsItsPlace) {
  EnterAfter(0);
  OpenCalendar();
  // A swipe back on the first page has to stay on it.
  Play("tap howtoplay\nwait 0.5\ndrag 0 0 300 0\nwait 1\nuntil true1 0");
  for (int page = 1; page <= 4; ++page) {
    Picture(fmt::format("words_challenge_help_{}", page));
    // The last page is swiped too, and min keeps the expected page at 4.
    Play(fmt::format("drag 300 0 -300 0\nwait 1\nuntil true{} 0", std::min(page + 1, 4)));
  }
  // Opened again, the help is still on page 4, so one swipe back shows page 3. Had it started
  // over, page 1 would show.
  Play("tap HowChallenge/Close\ntap howtoplay\nwait 0.5\ndrag 0 0 300 0\nwait 1\nuntil true3 0");
}

}  // namespace
}  // namespace tumblo
