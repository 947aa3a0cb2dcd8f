// Versus play: the hall, a match with each of its ends, the ladder, the win box and the shared picture.
#include <gmock/gmock.h>

#include "engine/graphics/display.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/io/web.h"
#include "tests/support/word_moves.h"
#include "tests/support/word_test.h"
#include "wordgame/versus/vs_hall.h"
#include "wordgame/versus/vs_hall_msg_ctrl.h"
#include "wordgame/versus/vs_win_share.h"

namespace tumblo {
namespace {

using server::Response;

constexpr char kReport[] = "/against/report";

class VersusTest : public WordTest {
 protected:
  void EnterHall() {
    EnterAfter(0);
    Play("tap Home/vs");
    ASSERT_TRUE(RunUntil([] { return bool(VSHallMsgCtrl::Instance().GetData()); }));
    Play("wait 0.3");
  }
  void LimitTime(int seconds) {
    app.Server().EditContent([=](server::GameContent& content) { content.start.conf->againstLimitSeconds = seconds; });
  }
  void StartMatch(const std::string& button = "VSHall/play") {
    Play("tap " + button + "\nuntil MainGame/tile\nwait 0.5");
  }
  void Spell(const std::string& word) {
    Swipe(*this, word);
    Play("wait 0.2");
  }
  void SpellAll() {
    for (const std::string& word : Answers()) Spell(word);
  }
  // Follows the singleton's pointer unchecked, so it may be used only after EnterHall has waited
  // for the data to arrive.
  static const VSBaseData& Data() { return *VSHallMsgCtrl::Instance().GetData(); }
  static int SecondsLeft() {
    // The text is minutes, a colon, then seconds: "01:25" gives 1 * 60 + 25 = 85. stoi stops at
    // the colon, and substr(3) needs exactly two digits of minutes.
    const std::string clock = TextOf("vstimedown");
    return std::stoi(clock) * 60 + std::stoi(clock.substr(3));
  }
};

TEST(VersusBars, ShareTheirWidthByTheScores) {
  EXPECT_EQ(MGameVS::WidthsFor(0, 0), (MGameVS::Widths{0, 800}));
  // While the first score trails, its bar is 10/40 of 400 and the other stays at 400. At a tie or
  // in the lead the two bars fill 800 together, and 40 to 10 gives 620 where a plain share would
  // give 640.
  EXPECT_EQ(MGameVS::WidthsFor(10, 40), (MGameVS::Widths{100, 400}));
  EXPECT_EQ(MGameVS::WidthsFor(40, 40), (MGameVS::Widths{400, 400}));
  EXPECT_EQ(MGameVS::WidthsFor(40, 10), (MGameVS::Widths{620, 180}));
  // The score's share of 850: 300 of 400 points make 637.5, cut to 637. With no points on either
  // side the width is half, 425.
  EXPECT_EQ(VSResultScores::WidthFor(300, 100), 637);
  EXPECT_EQ(VSResultScores::WidthFor(0, 0), 425);
}

TEST_F(VersusTest, AWinCountsItsSecondsTwiceClimbsTheLadderAndIsShared) {
  EnterHall();
  const std::string first_rival = TextOf("vsplayerobj/name");
  Play("tap refreshvs\nuntil ranktip\nwait 0.5");
  EXPECT_NE(TextOf("vsplayerobj/name"), first_rival);
  Picture("words_versus_hall");
  Play("tap VSHall/play\nwait 1.6\nexpect timedown 2");
  Picture("words_versus_countdown");
  Play("until MainGame/tile\nwait 20");

  std::vector<std::string> words = Answers();
  const std::string last = words.back();
  words.pop_back();
  // A word is worth two points a letter. The last word is held back and left out of the sum, since
  // it fills the board and so ends the match.
  int points = 0;
  for (const std::string& word : words) {
    Spell(word);
    points += 2 * static_cast<int>(word.size());
  }
  Spell(words.front());
  EXPECT_EQ(TextOf("mescore"), std::to_string(points));
  Picture("words_versus_play");
  const int seconds = SecondsLeft();
  Spell(last);
  Play("until doshare\nuntil refreshtip\nwait 1");
  const int score = static_cast<int>(LastBody<VSReportBody>("/against/report").selfScore);
  // The clock may tick once between the reading and the end of the match. With 40 points and 50
  // seconds left, either 140 or 138 is right.
  EXPECT_THAT(score, testing::AnyOf(points + 2 * seconds, points + 2 * (seconds - 1)));
  EXPECT_EQ(Data().selfInfo->score, score);
  EXPECT_LT(Data().selfInfo->rank, 10);
  Picture("words_versus_card");

  Play("tap doshare\nuntil ShareNotice/done\nwait 0.5\ntap ShareNotice/done\nwait 0.5\ntap closeshare\nwait 0.5");
  // Both sides scale with the display's width, from a layout 1125 wide: a display 750 wide gives a
  // picture of 660 by 984, within two pixels.
  const PixelSize picture = Bitmap::Measure(Files::Read(PlayZone::ScreenShotPath).value()).value();
  EXPECT_NEAR(picture.width, 990.0 * Display::Size().width / 1125, 2);
  EXPECT_NEAR(picture.height, 1476.0 * Display::Size().width / 1125, 2);
  Picture("words_versus_win");
  Play("tap WIN/share\nuntil ShareNotice/done\nwait 0.5\ntap ShareNotice/done\nwait 0.5");
  EXPECT_EQ(app.Platform().android.Calls("Share").size(), 2u);

  // A challenge from the win panel's ladder leaves nothing over the match.
  Play("tap WIN/ranks\nwait 0.5");
  Picture("words_versus_ladder");
  const std::vector<Ref<Node>> rows = FindVisible("RankView/Content")->Children();
  // The check comes before each press, so neither the press in row 1 nor the first one in row 0
  // may have opened VSPreStart. The match is awaited only after the second press in row 0.
  for (const int index : {1, 0, 0}) {
    const Vec2 button = rows[index]->Child("onevsbtn")->CanvasPosition();
    EXPECT_FALSE(IsShown("VSPreStart"));
    Play(fmt::format("drag {} {}\nwait 0.2", button.x, button.y));
  }
  Play("until MainGame/tile\nwait 0.5\nexpect vsscore 196\nexpect mescore 0\ntap backhome\nuntil VSHall/play");
  Play("expect vsplayerobj/name Professor Hoot");
  EXPECT_EQ(traffic.Count("/against/report"), 1);
}

TEST_F(VersusTest, TimeRunsOutOnALossAndTheRematchIsDrawn) {
  LimitTime(6);
  EnterHall();
  const MapConfig& level = *Data().questionData;
  // Taken from the hall's data before the first match and spelled in the rematch, so both have to
  // be played on this same board.
  const std::string word = LevelGrid::Read(level.question, level.answers)->answers.front().text;
  const int points = 2 * static_cast<int>(word.size());
  // The rival's score is the worth of this one word, so finding nothing loses and finding just
  // this word draws. The tags in the name have to come through as plain text.
  VSHallMsgCtrl::Instance().SetVSPlayer({.name = "<size=200>Big</size>", .score = points, .uid = 1});
  Play("expect vsplayerobj/name <size=200>Big</size>");

  StartMatch();
  Play("until losetitle\nwait 0.5\nexpect meobj/scoreshow 0");
  EXPECT_EQ(traffic.Count("/against/report"), 0);
  Picture("words_versus_lost");

  StartMatch("again");
  Spell(word);
  Play("until drawtitle\nwait 0.5");
  EXPECT_FALSE(IsShown("winhead"));
  Picture("words_versus_draw");
  Play(fmt::format("tap okother\nexpect meobj/score {}", points));
  EXPECT_EQ(traffic.Count("/against/report"), 1);
  EXPECT_EQ(Data().milesReword->currentNum, 0);
}

// A lost match ends as soon as the board is full, which takes the board away under the hint that filled it.
TEST_F(VersusTest, AHintThatFillsTheBoardOfALostMatchEndsIt) {
  app.Server().EditContent([](server::GameContent& content) { content.starting_wallet.token = 40'000; });
  EnterHall();
  // The score is out of reach, so a full board is a loss and not a win.
  VSHallMsgCtrl::Instance().SetVSPlayer({.name = "Best", .score = 100'000, .uid = 1});
  StartMatch();
  for (int hints = 0; hints < 20 && !IsShown("losetitle"); ++hints) Play("tap wordtip\nwait 0.5");
  Play("until losetitle");
}

// The word that fills the board of a lost match is judged after the match has ended, and still belongs to it.
TEST_F(VersusTest, TheWordThatEndsALostMatchCountsInThatMatch) {
  EnterHall();
  VSHallMsgCtrl::Instance().SetVSPlayer({.name = "Best", .score = 100'000, .uid = 1});
  StartMatch();
  const auto words = static_cast<int>(Answers().size());
  SpellAll();
  Play("until losetitle");
  StartMatch("again");
  // With 8 words the log must say 8. Were the last one judged against the new match, the log would
  // say 7 and the rematch would start from 1.
  EXPECT_EQ(FindScreen<MainGame>()->Play().counts.wordType_Right_count, 0);
  EXPECT_EQ(log.Count(fmt::format("\"wordType_Right_count:\":{}", words)), 1);
}

TEST_F(VersusTest, TheClockTakesAnyLimitTheServerSends) {
  EnterHall();
  PlayZone::SERVER_Config.againstLimitSeconds = std::numeric_limits<int>::min();
  Play("tap VSHall/play\nuntil losetitle");
  PlayZone::SERVER_Config.againstLimitSeconds = std::numeric_limits<int>::max();
  StartMatch("again");
  Play("wait 1");
  // 2147483647 seconds are 35791394 minutes and 7 seconds, so shortly after the start the seconds
  // still begin with a 0.
  EXPECT_THAT(TextOf("vstimedown"), testing::StartsWith("35791394:0"));
  SpellAll();
  // No server believes such a score.
  Play("until CurrencyTip/okbtn");
  // Twice the seconds left is over four thousand million and does not fit an int, so the score has
  // to stop at the largest int.
  EXPECT_EQ(LastBody<VSReportBody>("/against/report").selfScore, std::numeric_limits<int>::max());
}

TEST_F(VersusTest, TheClockStopsOnlyWhileAVideoShows) {
  Prefs::SetInt(MainGame::kFirstVideoKey, 1);
  EnterHall();
  StartMatch();
  const int before = SecondsLeft();
  Play("tap Right/video\nuntil SampleVideo\nwait 3");
  CloseVideoEarly(app);
  // From 100, the three seconds or more of video may cost one at most, leaving 99. The five
  // seconds after it all count, two of them without focus, leaving 95 or less.
  EXPECT_GE(SecondsLeft(), before - 1);
  Play("wait 3\nfocus off\nwait 2\nfocus on");
  EXPECT_LE(SecondsLeft(), before - 5);
}

// The hall's data as the server holds it.
VSBaseData HallOnServer(AppRun& run) {
  std::optional<VSBaseData> hall;
  // Asks the server directly, past the copy that VSHallMsgCtrl holds, so that a test can compare
  // the two. A failed answer leaves the optional empty, and the wait below then fails.
  Request<VSBaseData>("/against/baseData").Send({kNoOwner, [&](const Outcome<VSBaseData>& outcome) {
                                                   if (outcome.Ok()) hall = outcome.data;
                                                 }});
  EXPECT_TRUE(run.RunUntil([&] { return hall.has_value(); }));
  return hall.value_or(VSBaseData{});
}

// A report that fails has to be sent again. When only the reply is lost, the server already has
// the report, so the second sending must not count a second win.
const TrafficFault kReportFaults[] = {
    {"Unavailable", [](Traffic& traffic) { traffic.Answer(kReport, {Response::Status(503)}); }},
    {"ReplyLost", [](Traffic& traffic) { traffic.LoseReplies(kReport, 1); }},
    // The result shows before the report is answered.
    {"DownAWhile", [](Traffic& traffic) { traffic.Answer(kReport, std::vector(6, Response::Status(503))); }},
};

class FailedReport : public VersusTest, public testing::WithParamInterface<TrafficFault> {};

TEST_P(FailedReport, OfAWinShowsItsResultAndCountsOnce) {
  EnterHall();
  GetParam().strike(traffic);
  StartMatch();
  SpellAll();
  Play("until closeshare\ntap closeshare\nwait 0.5");
  Picture(fmt::format("words_versus_win_report_{}", GetParam().name));
  EXPECT_EQ(TextOf("meobj/scoreshow"), std::to_string(LastBody<VSReportBody>(kReport).selfScore));
  // Leaves time for the repeated report to get through. The server's count and the hall's must
  // then both be 1: neither 0 from a lost report nor 2 from a repeated one.
  Play("tap okwin\nwait 20");
  EXPECT_EQ(HallOnServer(*this).milesReword->currentNum, 1);
  EXPECT_EQ(Data().milesReword->currentNum, 1) << "in the hall";
  Play("tap VSHall/Close\nuntil Home/GoGame 0");
}

INSTANTIATE_TEST_SUITE_P(, FailedReport, testing::ValuesIn(kReportFaults),
                         [](const auto& test) { return test.param.name; });

void OpenHall(AppRun& run) {
  run.app.Server().EditContent([](server::GameContent& content) { content.word_progress.check_in_rewards.clear(); });
  run.Play("until Home/GoGame\ntap Home/vs");
  ASSERT_TRUE(run.RunUntil([] { return bool(VSHallMsgCtrl::Instance().GetData()); }));
  run.Play("wait 0.3");
}

// The flag tells whether the kill comes once the server has the report. If it does not, the
// restarted game still has to send it; if it does, another sending must not count again.
const KillPoint kReportKills[] = {{"BeforeTheReportArrives", kReport, false}, {"AfterTheReport", kReport, true}};

class KilledMatch : public testing::TestWithParam<KillPoint> {};

TEST_P(KilledMatch, CountsItsWinOnceAfterTheRestart) {
  const TemporaryFolder folder;
  const Options words{.game = GameKind::Words};
  // The first run is killed, so it lives in a process of its own. Both runs use one folder,
  // through which the second takes up what the first has kept.
  InOwnProcess([&] {
    AppRun run(folder.Path(), words);
    OpenHall(run);
    KillAt(run, GetParam());
    run.Play("tap VSHall/play\nuntil MainGame/tile\nwait 0.5");
    for (const std::string& word : Answers()) {
      Swipe(run, word);
      run.Play("wait 0.2");
    }
    AwaitKill(run);
  });

  AppRun run(folder.Path(), words);
  Traffic traffic(run.app.Server());
  OpenHall(run);
  run.Play("wait 3");
  EXPECT_LE(traffic.Count(kReport), 1);
  EXPECT_EQ(HallOnServer(run).milesReword->currentNum, 1);
  EXPECT_EQ(VSHallMsgCtrl::Instance().GetData()->milesReword->currentNum, 1) << "in the hall";
}

INSTANTIATE_TEST_SUITE_P(, KilledMatch, testing::ValuesIn(kReportKills),
                         [](const auto& test) { return test.param.name; });

TEST_F(VersusTest, AWinThatTheServerTurnsDownIsNotShownAsOne) {
  EnterHall();
  // This is an answer, not a failure like the 503s above, so the player sees its message and no
  // win card.
  traffic.Answer("/against/report", {server::Response::Enciphered(R"({"code":1,"message":"Not counted"})")});
  StartMatch();
  SpellAll();
  Play("until CurrencyTip/okbtn\nwait 0.5\nexpect CommonTip Not counted");
  Picture("words_versus_win_refused");
  EXPECT_FALSE(IsShown("VSWinShare"));
  Play("tap okbtn\ntap VSHall/Close\nuntil Home/GoGame 0");
}

TEST_F(VersusTest, SixWinsOpenTheBoxAndTheNextOneHoldsCash) {
  EnterHall();
  // Tapping the box before each win shows that it stays shut with 0 to 5 wins. In the second round
  // the first tap also shows that the claimed box has shut again.
  for (const auto& [currency, prize] : {std::pair{GameCurrencyType::Gold, 250}, {GameCurrencyType::Cash, 40}}) {
    for (int win = 0; win < 6; ++win) {
      Play("tap bigwin");
      ASSERT_FALSE(IsShown("VSBigWin"));
      StartMatch();
      SpellAll();
      Play("until closeshare\ntap closeshare\nwait 0.4\ntap okwin");
    }
    const int before = Held(currency);
    Picture("words_versus_box_ready");
    Play("tap bigwin\nuntil OkBtn\nwait 0.5");
    Picture("words_versus_box");
    Play("tap OkBtn\nwait 2.5");
    EXPECT_EQ(Held(currency), before + prize);
    EXPECT_EQ(TextOf(currency == GameCurrencyType::Gold ? "VSHall/golds" : "VSHall/diamonds"),
              AmountText(currency, before + prize));
  }
}

// The hall's data is asked for again as it opens, and a reply that left the server before a claim still offers the box.
TEST_F(VersusTest, AClaimedBoxStaysClaimedWhenOlderDataArrives) {
  EnterHall();
  VSBaseData ready = Data();
  ready.milesReword->currentNum = ready.milesReword->targetNum;
  VSHallMsgCtrl::Instance().RefreshBaseData(ready, false);
  // This one prepared answer, in which the box is full, is for the hall's next opening. Holding
  // replies keeps it back until the box has been tapped, so it lands as stale data around the
  // claim.
  traffic.Answer("/against/baseData", {server::Response::Enciphered(ToJson(Reply<VSBaseData>{.data = ready}))});
  Play("tap VSHall/Close\nwait 0.5");
  Web::HoldReplies(true);
  Play("tap Home/vs\ntap bigwin");
  Web::HoldReplies(false);
  Play("until OkBtn\nwait 0.5\ntap OkBtn\nwait 2.5");
  EXPECT_FALSE(FindVisible("VSHall/bigwin")->Get<Button>()->IsEnabled());
  Play("tap bigwin\nwait 0.5");
  EXPECT_EQ(traffic.Count("/reward/add"), 1);
}

// Data that left the server before a claim was taken offers the box still: the hall's, asked for while the claim
// waited, or the answer to a match's report that went out before the claim.
TEST_F(VersusTest, AClaimedBoxStaysClaimedWhenDataComesWhileTheClaimWaits) {
  EnterHall();
  const auto report = [](int score) {
    return VSReportBody{.selfUid = PlayZone::BaseParam.uid, .selfScore = score, .opponentUid = 2};
  };
  const auto box_ready = [] { return FindVisible("VSHall/bigwin")->Get<Button>()->IsEnabled(); };
  for (const bool by_report : {false, true}) {
    SCOPED_TRACE(by_report ? "a report's answer" : "the hall's data");
    for (int win = 0; win < 6; ++win) Request<>(kReport, report(190)).Send();
    Play("wait 0.2\ntap VSHall/Close\nwait 0.2\ntap Home/vs\nwait 0.5");
    ASSERT_TRUE(box_ready());
    const int claims = traffic.Count("/reward/add");
    // Six failures keep the claim waiting. The report goes out before the claim and gets only
    // three, so its answer comes while the claim still waits.
    traffic.Answer("/reward/add", std::vector(6, Response::Status(503)));
    if (by_report) {
      traffic.Answer(kReport, std::vector(3, Response::Status(503)));
      PlayerInfoManager::Kept().Send(Request<VSBaseData>(kReport, report(10)));
    }
    Play("tap bigwin\nuntil OkBtn\nwait 0.5\ntap OkBtn\nwait 2");
    if (!by_report) Play("tap VSHall/Close\nwait 0.2\ntap Home/vs\nwait 0.5");
    const int asked = traffic.Count("/against/baseData");
    // Both checks guard the case itself: the report must have been answered and the claim must
    // not, or the box would be shut for another reason.
    ASSERT_TRUE(PlayerInfoManager::Kept().Waiting<VSReportBody>(kReport).empty());
    ASSERT_FALSE(PlayerInfoManager::Kept().Empty()) << "the claim was answered before the data";
    EXPECT_FALSE(box_ready());

    ASSERT_TRUE(RunUntil([] { return PlayerInfoManager::Kept().Empty(); }));
    Play("wait 0.5");
    EXPECT_EQ(traffic.Count("/against/baseData"), asked + 1) << "once the claim is answered";
    EXPECT_FALSE(box_ready());
    Play("tap bigwin\nwait 0.5");
    // One claim is sent seven times, six answered with 503 and one accepted. The last tap adds
    // none.
    EXPECT_EQ(traffic.Count("/reward/add"), claims + 7);
  }
}

// While a claim of the box is tried again for ever, the hall's data is taken, with the box shown as claimed.
TEST_F(VersusTest, AClaimThatIsNeverAnsweredHoldsBackNoData) {
  EnterHall();
  const auto report = [](int score) {
    return VSReportBody{.selfUid = PlayZone::BaseParam.uid, .selfScore = score, .opponentUid = 2};
  };
  for (int win = 0; win < 6; ++win) Request<>(kReport, report(190)).Send();
  Play("wait 0.2\ntap VSHall/Close\nwait 0.2\ntap Home/vs\nwait 0.5");
  ASSERT_TRUE(FindVisible("VSHall/bigwin")->Get<Button>()->IsEnabled());
  traffic.Answer("/reward/add", std::vector(100, Response::Status(503)));
  Play("tap bigwin\nuntil OkBtn\nwait 0.5\ntap OkBtn\nwait 60");
  // The player's score goes from 190 to 200 only if the hall takes new data while the claim is
  // still waiting.
  Request<>(kReport, report(200)).Send();
  Play("wait 0.2\ntap VSHall/Close\nwait 0.2\ntap Home/vs\nwait 0.5");
  ASSERT_FALSE(PlayerInfoManager::Kept().Empty());
  EXPECT_EQ(TextOf("meobj/score"), "200");
  EXPECT_FALSE(FindVisible("VSHall/bigwin")->Get<Button>()->IsEnabled());
  Picture("versus_while_a_claim_waits");
}

TEST_F(VersusTest, TheLadderWaitsForItsDataAndLocksThoseBelow) {
  traffic.Answer("/against/baseData", {server::Response::Drop(), server::Response::Drop()});
  EnterAfter(0);
  // Play and rank are tapped while the data is missing: play must start no match, and the ladder
  // shows Loading until the data comes after two dropped replies.
  Play("tap Home/vs\nwait 0.5\ntap VSHall/play\ntap VSHall/rank\nwait 0.5\nuntil VSRanks/Loading 0\ntap VSRanks/Close");
  // A score of 190 puts the player in the second row, index 1. The row above can be challenged,
  // those below are masked, and the player's own row has no button.
  Request<>("/against/report", VSReportBody{.selfUid = PlayZone::BaseParam.uid, .selfScore = 190, .opponentUid = 2})
      .Send();
  Play("wait 0.1\ntap VSHall/rank\nwait 0.5");
  EXPECT_FALSE(IsShown("VSRanks/Loading"));
  const Ref<Node> content = FindVisible("RankView/Content");
  for (int index = 0; index < 4; ++index) {
    const Ref<Node> row = content->ChildAt(index);
    EXPECT_EQ(row->Child("mebg")->IsActive(), index == 1);
    EXPECT_EQ(row->Child("btnmask")->IsActive(), index > 1);
    EXPECT_EQ(row->Child("onevsbtn")->IsActive(), index != 1) << "nobody challenges themselves";
  }
  const float top_ten = content->Size().y;
  Play("tap Conditions/all\nwait 0.2\nuntil AllTip 0");
  EXPECT_GT(content->Size().y, 2 * top_ten);
}

}  // namespace
}  // namespace tumblo
