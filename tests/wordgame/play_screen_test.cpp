// The play screen, played by real drags and taps against the local server.
#include <gmock/gmock.h>

#include <set>

#include "engine/io/prefs.h"
#include "engine/io/web.h"
#include "engine/ui/input.h"
#include "framework/config/game_config.h"
#include "protocol/rewards.h"
#include "tests/support/word_moves.h"
#include "tests/support/word_test.h"
#include "wordgame/common/routes.h"

namespace tumblo {
namespace {

using enum GameCurrencyType;
using testing::ElementsAre;
using testing::HasSubstr;

// A mode that counts what it hears, and wants two tigers.
struct CountingMode : PlayMode {
  explicit CountingMode(GAMEType given) : type(given) {}
  GAMEType Type() const override { return type; }
  void OnAnswer(const std::string& word) override { answers.push_back(word); }
  bool WantsTiger() const override { return tigers < 2; }
  // True asks for another tiger: the first catch returns true, the second false.
  bool OnTigerFILL(bool /*isWin*/) override { return ++tigers < 2; }
  void OnWin() override { ++wins; }
  void OnExit() override { ReturnHome(); }

  GAMEType type;
  std::vector<std::string> answers;
  // The mode belongs to the test, so this count carries over when a level is started again.
  int tigers = 0;
  int wins = 0;
};

// Plays a small hand-made board in place of level 2, so that the tests know every cell. Start
// opens the play screen with it, Spell and TapCell act as the player's finger, and the board, the
// counts, the saved strings and the server's traffic are then compared with what the moves should
// have done.
class PlayScreen : public WordTest {
 protected:
  // CATS    The board lists its cells as C, ACT, T, SAT.
  //  C A
  //  T T
  static MapConfig SmallLevel(const char* question = "1111-0101-0101") {
    // The copy keeps level 2's number, reward and hint prices; only the board and the wheel are
    // replaced.
    MapConfig level = WordZone::MapConfigs.at(2);
    // In a question, 1 is an empty cell, 2 a cell with a tiger, 0 a gap, and a letter a cell that
    // is filled from the start.
    level.question = question;
    level.answers = "CATS-0C0A-0T0T";
    level.word = "C-A-T-S";
    return level;
  }

  // With one level passed, level 2 is the next one, so its first win pays.
  void SetUp() override { EnterAfter(1); }

  void Start(const MapConfig& level, PlayMode* mode = nullptr) {
    LeaveHome();
    const Ref<MainGame> screen = ShowScreen<MainGame>();
    mode ? screen->InitMap(level, *mode) : screen->InitMap(level);
    Play("wait 0.5");
  }

  void Spell(std::initializer_list<const char*> words) {
    for (const char* word : words) Swipe(*this, word);
  }

  void TapCell(int index) {
    const Vec2 centre = BoardCells().at(index)->CanvasPosition();
    // A drag with a single point presses and releases in place, which makes it a tap.
    Play(fmt::format("drag {} {}", centre.x, centre.y));
  }

  static const LevelCounts& Counts() { return FindScreen<MainGame>()->Play().counts; }
  // A tiger's cell reads as @ and is not counted here, although it still lacks its letter.
  static int Unfilled() { return static_cast<int>(std::ranges::count(BoardLetters(), '.')); }
};

TEST_F(PlayScreen, SortsWordsIntoAnswersBonusWordsAndMistakes) {
  Start(SmallLevel());
  Spell({"CATS", "CATS", "CAST", "CAST", "CAT", "C"});
  EXPECT_EQ(BoardLetters(), "CA..TS..");
  EXPECT_EQ(Prefs::GetString(MapManager::PrefsName_NORMAL), "2:CATS-");
  // Repeats count as well: CATS twice is 2 right, CAST twice and CAT make 3 extra, and C is the
  // mistake. The label below shows 2, the number of different bonus words.
  EXPECT_EQ(Counts().wordType_Right_count, 2);
  EXPECT_EQ(Counts().wordType_Extra_count, 3);
  EXPECT_EQ(Counts().wordType_error_count, 1);
  Play("expect extrawords 2\nexpect SelectShow/Value C\nwait 0.6");
  EXPECT_FALSE(IsShown("ValueCircular"));

  Spell({"ACTS", "SCAT"});
  Play("tap otherwords\nwait 0.5");
  Picture("words_bonus_words");
  Play("tap ExtraItem\nuntil Meaning/Buttom\nexpect wordtitle SCAT\ntap Meaning/Close");
  EXPECT_FALSE(IsShown("ExtraWords"));

  // Four bonus words on top of the level's own tokens, and the cash for using no hint.
  const int tokens = Held(Gold) + SmallLevel().reward.income.number + 4 * 5;
  Spell({"ACT", "SAT"});
  // The way home is tapped right after the winning word, and the win must be shown and paid all
  // the same.
  Play("tap moretheme\ntap MainGame/backhome\nuntil WinShow\nwait 3");
  EXPECT_EQ(Held(Gold), tokens);
  EXPECT_EQ(Held(Cash), 5);
  EXPECT_EQ(WordZone::PassLevel, 2);
  EXPECT_EQ(Prefs::GetString(MapManager::PrefsName_NORMAL), "");

  Play("tap WinShow/backhome");
  Start(SmallLevel());
  Spell({"CATS", "ACT", "SAT"});
  Play("until WinShow\nwait 3");
  EXPECT_EQ(Held(Gold), tokens) << "a replay pays nothing";
  EXPECT_EQ(traffic.Count("/level/report"), 1);
}

TEST_F(PlayScreen, ALetterCompletesItsCrossingWordsAndTheBoardIsWonOnce) {
  CountingMode mode(GAMEType::VSGame);
  Start(SmallLevel("1211-0C0A-0T0T"), &mode);
  // C, T, A and T are given by the question. The 2 would be a tiger in other modes and is a plain
  // empty cell here.
  EXPECT_EQ(BoardLetters(), "..CT..AT") << "a match has no tigers";
  Swipe(*this, "CATS");
  // CATS brings the A that ACT lacked and the S that SAT lacked. The crossing words are told
  // first, the swiped one last, and three words finished at once still make one win.
  EXPECT_THAT(mode.answers, ElementsAre("ACT", "SAT", "CATS"));
  EXPECT_EQ(mode.wins, 1);
  // A match saves no words under either key.
  EXPECT_FALSE(Prefs::HasKey(MapManager::PrefsName_NORMAL) || Prefs::HasKey(MapManager::PrefsName_CHALLENGE));
}

TEST_F(PlayScreen, AHintOnACellOfNoWordCanWin) {
  CountingMode mode(GAMEType::Normal);
  MapConfig level = SmallLevel("111101");
  // X touches no other letter, so no swipe can fill it. CATS completes the words but not the
  // board, and the letter hint fills the last cell.
  level.answers = "CATS0X";
  Start(level, &mode);
  Swipe(*this, "CATS");
  EXPECT_EQ(mode.wins, 0);
  Play("tap lettertip");
  EXPECT_EQ(mode.wins, 1);
}

// The letters of a word grow in one after another, and the cells may meanwhile have gone to the next level's board.
TEST_F(PlayScreen, ALevelThatIsLeftTakesItsAnimationsAlong) {
  Start(SmallLevel());
  Spell({"CATS"});
  // Without this the level would resume with CATS filled in, and a stray letter from the old
  // animation could not be told apart.
  Prefs::SetString(MapManager::PrefsName_NORMAL, "");
  ShowScreen<MainGame>()->InitMap(SmallLevel());
  Play("wait 1.5");
  EXPECT_EQ(BoardLetters(), "........");
}

TEST_F(PlayScreen, ASwipeSkipsUsedTilesAndSurvivesAShuffle) {
  Start(SmallLevel());
  const auto places = [] {
    std::vector<Vec2> all;
    for (const Ref<Node>& tile : WheelTiles()) all.push_back(tile->Position());
    return all;
  };
  const std::vector<Vec2> before = places();
  // The second shuffle starts while the tiles are still moving. They must end on the same set of
  // places, not wherever the first shuffle was interrupted.
  Play("tap resortselect\nwait 0.2\ntap resortselect\nwait 0.5");
  EXPECT_NE(places(), before);
  EXPECT_THAT(places(), testing::UnorderedElementsAreArray(before));

  std::string drag = "drag";
  // The finger comes back over tile 1, which is already in the word. Only tiles 1, 0 and 2 count,
  // and they spell one known word.
  for (const int tile : {1, 0, 1, 2}) {
    drag += fmt::format(" {} {}", WheelTiles()[tile]->CanvasPosition().x, WheelTiles()[tile]->CanvasPosition().y);
  }
  // The last two points lie off the tiles. The lines drawn along the way must all be gone after
  // the release.
  Play(drag + " 0 -575 380 -200");
  EXPECT_EQ(Counts().wordType_Right_count + Counts().wordType_Extra_count, 1);
  EXPECT_THAT(ChildrenNamed("LinerParent", "Liner"), testing::IsEmpty());

  Play("tap resortselect\ntap tile\nwait 0.7");
  EXPECT_EQ(Counts().wordType_Right_count + Counts().wordType_Extra_count + Counts().wordType_error_count, 2)
      << "a moving tile takes a press";
}

TEST_F(PlayScreen, EveryFourthHintIsFreeAndACancelledOneCostsNothing) {
  Start(SmallLevel());
  // Three hints at 50 bring 500 tokens down to 350.
  Play("tap lettertip\ntap lettertip\ntap lettertip\nwait 1\nuntil lettertip/freeshow 0");
  Picture("words_free_hint");
  Play("expect MainGame/golds 350\ntap lettertip\nwait 0.5\nexpect MainGame/golds 350\nuntil lettertip/costshow 0");
  EXPECT_EQ(Unfilled(), 4);
  EXPECT_EQ(traffic.Count("/reward/useTips"), 4);
  // A free hint is reported to the server as well, with a cost of 0.
  EXPECT_EQ(LastBody<UseTipsBody>("/reward/useTips").cost.number, 0);

  // Tapping the mask leaves the choice of a cell: no hint is counted and the first-use mark stays
  // unset.
  Play("tap directtip\nuntil TipTip/hand 0\ntap WordMask");
  EXPECT_EQ(Prefs::GetInt("direct"), 0);
  EXPECT_EQ(Counts().USETIP, 4);
  // The explanation was shown by the cancelled attempt and does not come again.
  Play("tap directtip");
  EXPECT_FALSE(IsShown("TipTip"));
  // The letter hints choose their own cells, so an empty one has to be looked up.
  const auto cell = static_cast<int>(BoardLetters().find('.'));
  TapCell(cell);
  EXPECT_EQ(BoardLetters()[cell], "CACTTSAT"[cell]);
  // The direct hint costs 80, and 350 - 80 = 270.
  Play("wait 0.5\nexpect MainGame/golds 270");
  EXPECT_EQ(Counts().USETIP, 5);
}

TEST_F(PlayScreen, TheHintButtonsShineInTurn) {
  PlayZone::SERVER_Config.btnshinetimespace = 2;
  Start(SmallLevel());
  EXPECT_FALSE(IsShown("shinetip"));
  Play("until lettertip/shinetip 2\nwait 7.5");
  EXPECT_FALSE(IsShown("shinetip"));
  // The turn goes from the letter hint to the direct hint, to the word hint and back to the letter
  // hint, with a pause between them.
  Play("until directtip/shinetip 1\nuntil wordtip/shinetip 8.5\nuntil lettertip/shinetip 5.5");
}

TEST_F(PlayScreen, AHintsPriceIsTestedAgainstItsOwnCurrency) {
  MapConfig level = SmallLevel();
  // The player's 500 tokens would cover a price of 50, but the cash does not. The tap must offer a
  // way to earn more and leave the board, the first-use mark and the server alone.
  level.tips1Cost = {50, "cash"};
  Start(level);
  Play("expect lettertip/tipcost 0.50\ntap lettertip\nuntil WatchAdGolds 0");
  EXPECT_EQ(Unfilled(), 8);
  EXPECT_EQ(Prefs::GetInt("letter"), 0);
  EXPECT_EQ(traffic.Count("/reward/useTips"), 0);
}

TEST_F(PlayScreen, MistakesEarnTheBombWhichWaitsForItsLevel) {
  Start(SmallLevel());
  // ACT breaks the run after three mistakes, and two more follow.
  Spell({"C", "A", "T", "ACT", "S", "C"});
  EXPECT_FALSE(IsShown("SuperTips")) << "five mistakes, and never four in a row";
  // The sixth mistake brings the offer, although the run since ACT is only three long.
  Swipe(*this, "A");
  Play("wait 0.5");
  Picture("words_bomb_offer");
  Play("tap CloseSuperTips\nuntil bombtip 0");

  // A challenge on the same level neither shows the bomb nor uses it up.
  CountingMode challenge(GAMEType::Challenge);
  Start(SmallLevel(), &challenge);
  EXPECT_FALSE(IsShown("bombtip"));
  EXPECT_EQ(Prefs::GetString(BombTipsCtrl::Prefs_BOMB), "-2");

  Start(SmallLevel());
  // ACT comes back from the saved words, which leaves five of eight cells. The bomb fills three of
  // them, so two remain.
  EXPECT_EQ(Unfilled(), 5);
  Play("tap bombtip\nwait 0.75");
  Picture("words_bomb");
  Play("wait 0.6");
  EXPECT_EQ(Unfilled(), 2);
  EXPECT_EQ(Prefs::GetString(BombTipsCtrl::Prefs_BOMB), "");
  // The bomb does not count as a hint, so it cannot spoil the cash for few hints.
  EXPECT_EQ(Counts().USETIP, 0);
}

TEST_F(PlayScreen, TimeEarnsTheBombWhichMayAskForAVideo) {
  PlayZone::bombAdsFirst = true;
  PlayZone::SERVER_Config.bombstaytime = 3;
  Start(SmallLevel());
  // The offer has to come even while the direct hint waits for a cell.
  Play("tap directtip\nuntil seeVideoUse 3\nwait 0.4");
  EXPECT_FALSE(IsShown("bombtip"));
  Play("tap seeVideoUse\nuntil SampleVideo");
  WatchVideo(app);
  Play("wait 1.5");
  // The bomb goes off by itself after the video and fills three of the eight cells.
  EXPECT_EQ(Unfilled(), 5);
  // A mask left behind would block every later tap.
  EXPECT_FALSE(IsShown("AllMask"));
  EXPECT_EQ(Held(Gold), 500);
}

TEST_F(PlayScreen, LeavingStopsABombThatWouldWin) {
  Prefs::SetString(BombTipsCtrl::Prefs_BOMB, "-2");
  Start(SmallLevel());
  // Six of the eight cells are filled, so the bomb's three letters would finish the board.
  Spell({"CATS", "ACT"});
  Play("tap bombtip\nwait 1\ntap MainGame/backhome\nuntil Home/GoGame\nwait 3");
  // The bomb was already lit when the screen was left. Nothing of it may reach the win: no level
  // passed and no win screen over home.
  EXPECT_EQ(WordZone::PassLevel, 1);
  EXPECT_FALSE(IsShown("WinShow") || IsShown("MainGame") || WordZone::GAMEING);
}

TEST_F(PlayScreen, ATigerTakesAWholeWordAndComesBackWhileMoreAreWanted) {
  CountingMode mode(GAMEType::Challenge);
  Start(SmallLevel("1111-0201-0101"), &mode);
  Play("tap directtip");
  // The tiger sits on cell 2, the C of ACT. Hinting that cell fills in the C and moves the tiger
  // to cell 1, still inside ACT.
  TapCell(2);
  EXPECT_EQ(BoardLetters(), ".@C.....");
  Play("wait 1");
  Picture("words_tiger");

  Spell({"ACT", "SAT"});
  // ACT catches the tiger. SAT is swiped during its flight and must be ignored, not kept for
  // later.
  EXPECT_THAT(mode.answers, ElementsAre("ACT")) << "the wheel waits for the flight";
  Play("wait 2");
  EXPECT_EQ(mode.tigers, 1);
  EXPECT_THAT(BoardLetters(), HasSubstr("@"));

  Start(SmallLevel("1111-0201-0101"), &mode);
  EXPECT_EQ(mode.tigers, 1) << "a resumed word collects nothing";
  // ACT is resumed with three letters, and one of the five other cells holds the tiger. Four hints
  // fill the rest and leave the tiger's cell for last.
  Play("tap lettertip\ntap lettertip\ntap lettertip\ntap lettertip");
  EXPECT_EQ(Unfilled(), 0);
  EXPECT_THAT(BoardLetters(), HasSubstr("@"));
  // The fifth hint takes the tiger's cell. That is the second catch, so the mode wants no more and
  // the board stays full.
  Play("tap lettertip\nwait 2.5");
  EXPECT_EQ(BoardLetters(), "CACTTSAT");
  EXPECT_EQ(mode.tigers, 2);
}

// A direct hint on a tiger that lies in no word sends it to any empty cell, which may be the one hinted.
TEST_F(PlayScreen, ATigerOfNoWordMayStayForTheDirectHint) {
  CountingMode mode(GAMEType::Challenge);
  MapConfig level = SmallLevel("11110201");
  // X and Y lie apart from any word, and the tiger starts on X.
  level.answers = "CATS0X0Y";
  // Free, because the hint is used in each of the twelve tries.
  level.tips2Cost = {0, "token"};
  std::set<std::string> outcomes;
  for (int tries = 0; tries < 12; ++tries) {
    Start(level, &mode);
    // CATS is saved and resumed by the later starts. A hinted X or Y belongs to no saved word, so
    // the board reads the same each time.
    if (tries == 0) Spell({"CATS"});
    ASSERT_EQ(BoardLetters(), "CATS@.");
    const int caught = mode.tigers;
    Play("tap directtip");
    TapCell(4);
    Play("wait 0.5");
    // Either the tiger stays on X and is caught there, or it moves to Y and X is filled in. The
    // set proves that both happen.
    outcomes.insert(mode.tigers > caught ? "caught" : BoardLetters());
  }
  EXPECT_THAT(outcomes, testing::UnorderedElementsAre("caught", "CATSX@"));
}

// The bomb goes off while a tiger is on its way back, and fills the cell it was heading for: here every cell.
TEST_F(PlayScreen, AReturningTigerLandsOnlyOnACellThatIsStillEmpty) {
  // ACT fills three cells and the bomb five, which is the whole board of eight.
  PlayZone::SERVER_Config.bomblettertips = 5;
  Prefs::SetString(BombTipsCtrl::Prefs_BOMB, "-2");
  CountingMode mode(GAMEType::Normal);
  Start(SmallLevel("1111-0201-0101"), &mode);
  Spell({"ACT"});
  // The short wait puts the bomb into the tiger's flight, and the returning tiger then finds no
  // empty cell.
  Play("wait 0.3\ntap bombtip\nwait 2");
  EXPECT_EQ(BoardLetters(), "CACTTSAT");
  EXPECT_EQ(mode.wins, 1);
}

TEST_F(PlayScreen, TheVideoButtonExplainsItselfOnceAndPays) {
  Start(SmallLevel());
  Play("tap Right/video\nwait 0.5");
  Picture("words_first_video");
  // The first tap only explained the button. The second goes straight to the video.
  Play("tap FirstAdTips/close\ntap Right/video\nuntil SampleVideo");
  WatchVideo(app);
  Play("wait 2.5\nexpect MainGame/golds 600");
  EXPECT_EQ(Held(Gold), 600);
  EXPECT_EQ(Counts().AdsCount, 1);

  // Only the server's answer pays, and only then does the text count up: a ticket that fails is asked for again.
  traffic.Answer("/reward/watchVideoReward", {server::Response::Status(503), server::Response::Status(503)});
  Play("tap Right/video\nuntil SampleVideo");
  WatchVideo(app);
  Play("wait 0.5");
  Picture("words_video_ticket_sent_again");
  // The video is over but no ticket has been granted, so the text may not run ahead of the server.
  EXPECT_EQ(AppRun::TextOf("MainGame/golds"), "600");
  Play("wait 3\nexpect MainGame/golds 700");
  EXPECT_EQ(Held(Gold), 700);

  // A refused claim is final: the amount stays at 700, and the next video pays as usual.
  traffic.Answer("/reward/add", {server::Response::Enciphered(R"({"code":1,"message":"No"})")});
  Play("tap Right/video\nuntil SampleVideo");
  WatchVideo(app);
  Play("wait 2.5\nexpect MainGame/golds 700");
  EXPECT_EQ(Held(Gold), 700);

  Play("tap Right/video\nuntil SampleVideo");
  WatchVideo(app);
  Play("wait 0.5");
  Picture("words_video_claim_paid");
  Play("wait 2\nexpect MainGame/golds 800");
  EXPECT_EQ(Held(Gold), 800);
}

// The level's figures have gone out by the time a video that was started at its end is over.
TEST_F(PlayScreen, AVideoWatchedAsTheLevelEndsCountsForNoOtherLevel) {
  // Marks the explanation as seen, so that the button leads straight to the video.
  Prefs::SetInt(MainGame::kFirstVideoKey, 1);
  Start(SmallLevel());
  Spell({"CATS", "ACT", "SAT"});
  Play("tap Right/video\nuntil SampleVideo\nwait 3");
  EXPECT_TRUE(IsShown("WinShow"));
  WatchVideo(app);
  // The counts start afresh with a level, and a late video must not be added to them.
  EXPECT_EQ(Counts().AdsCount, 0);
}

TEST_F(PlayScreen, MeaningsAreAskedForUntilAnsweredAndTheKeyStaysOutOfTheLog) {
  GameConfig::EnableDebug = true;
  const std::string act = "/v4/word.json/act/definitions";
  // The 503 and the empty object both count as no answer. The third request gets the regular
  // reply, which is why three are counted at the end.
  traffic.Answer(act, {server::Response::Status(503), server::Response::Raw("{}")});
  Start(SmallLevel());
  Spell({"ACT", "CATS"});
  // Cell 1 is the A shared by ACT and CATS, so both words are offered: choice0 is ACT and choice1
  // is CATS.
  TapCell(1);
  Play("wait 0.5\ntap choice0\nwait 0.5");
  EXPECT_TRUE(IsShown("Meaning/Loading"));

  // The spinner turns on over a known word until the answer comes, which is shown under its own word.
  Play("tap choice1\nuntil Buttom");
  Web::HoldReplies(true);
  Play("tap choice0\ntap choice1\nexpect meanBg/word CATS");
  EXPECT_TRUE(IsShown("Meaning/Loading"));
  Picture("words_meaning_waits");
  Web::HoldReplies(false);
  Play("wait 0.5\nexpect meanBg/word ACT");
  EXPECT_FALSE(IsShown("Meaning/Loading"));
  // Both meanings are known now, so switching between them sends no further request.
  Play("tap choice1\nexpect meanBg/word CATS\ntap choice0\nexpect meanBg/word ACT\nwait 0.5");
  Picture("words_two_meanings");
  EXPECT_EQ(traffic.Count(act), 3);
  EXPECT_EQ(log.Count(GameConfig::settings.dictionary.key), 0);
}

TEST_F(PlayScreen, AMalformedLevelSaysSoAndLeadsHome) {
  Start(SmallLevel("1111-01"));
  Play("expect CommonTip Game map error,Please report the error,Level:2\ntap okbtn\ntap Home/GoGame\nwait 0.5");
  // The menu must still lead into a playable board, which has empty cells.
  EXPECT_GT(Unfilled(), 0);
}

TEST_F(PlayScreen, EveryLevelCanBeWonWithItsWheel) {
  WordZone::LoadLevelConfig({1, 300});
  ASSERT_TRUE(RunUntil([] { return WordZone::MapConfigs.size() == 300; }));
  MapManager board;
  // The board is used without its screen. As a match it has no tigers and saves nothing, so one
  // object can serve all levels.
  board.InitObj(Template::Load("WordGame/play/board").Instantiate());
  for (const auto& [number, level] : WordZone::MapConfigs) {
    ASSERT_TRUE(board.MapReader(level, GAMEType::VSGame)) << number;
    const LevelGrid grid = LevelGrid::Read(level.question, level.answers).value();
    for (const LevelGrid::Answer& answer : grid.answers) {
      const auto is_on_wheel = [&, &wheel = level.word.Str()](char letter) {
        // A word can be drawn only if the wheel has each letter at least as often as the word
        // does.
        return std::ranges::count(answer.text, letter) <= std::ranges::count(wheel, letter);
      };
      // Answers that the wheel cannot spell are left out; their cells must then be filled by the
      // words that cross them.
      if (std::ranges::all_of(answer.text, is_on_wheel)) board.CheckSelectWord(answer.text);
    }
    EXPECT_TRUE(board.IS_Win()) << number;
  }
}

using WordLevels = WordTest;

TEST_F(WordLevels, TheLargestGridFitsAndItsLongestWordCanBeDrawn) {
  EnterAfter(299);
  Play("tap Home/GoGame\nwait 1");
  std::vector<std::string> answers = Answers();
  // Longest first, so the longest word stays unswiped at index 0.
  std::ranges::sort(answers, std::greater(), &std::string::size);
  for (const int index : {1, 3, 4}) Swipe(*this, answers.at(index));
  const float top_bar = FindVisible("MainGame/Top")->CanvasBounds().min.y;
  for (const Ref<Node>& cell : BoardCells()) EXPECT_LE(cell->CanvasBounds().Max().y, top_bar + 1);

  Play("wait 1");
  std::vector<Ref<Node>> tiles = WheelTiles();
  std::string spelled;
  // The pointer is not released, so the growing word stays on display to be compared.
  Input::PressPointer(tiles.front()->CanvasPosition());
  for (const int index : {0, 2, 5, 1, 4, 3, 6}) {
    Input::MovePointer(tiles.at(index)->CanvasPosition());
    spelled += tiles[index]->Child<Text>("value")->GetText();
    // Frames have to pass between the moves, or the wheel would see only the last position.
    Play("wait 0.2");
  }
  EXPECT_EQ(TextOf("SelectShow/Value"), spelled);
  Picture("words_large_level");
}

TEST_F(WordLevels, TheFirstThirtyAreWonByDragging) {
  EnterAfter(0);
  Play("tap Home/GoGame");
  for (int level = 1; level <= 30; ++level) {
    SCOPED_TRACE(level);
    ASSERT_TRUE(RunUntil([] { return IsShown("tile") || IsShown("SeeToGame"); }));
    if (IsShown("SeeToGame")) {
      // The video is left to run to its end, and the level then starts without another tap.
      Play("wait 0.5\ntap maintip/seevideo\nuntil SampleVideo\nuntil tile");
    }
    ASSERT_EQ(TextOf("levelshow"), fmt::format("LEVEL {}", level));
    for (const std::string& word : Answers()) {
      // The hand shows each word first.
      if (level == 1) Play("wait 6.5");
      Swipe(*this, word);
    }
    ASSERT_TRUE(RunUntil([] { return IsShown("WinShow") || IsShown("OverGame"); }));
    // Some levels end with the gift offer in front of the win screen; declining it leads on.
    if (IsShown("OverGame")) Play("wait 0.5\ntap OverGame/close\nwait 0.5\ntap closeyes\nuntil WinShow");
    // The last level of a pack also counts in the next pack's reward and needs longer.
    const bool ends_pack = WordZone::GetLevelSingleTheme(level).end_level == level;
    Play(ends_pack ? "wait 7" : "wait 2");
    // These pop-ups may open over the win screen and would take the tap meant for the next level.
    for (const char* name : {"ApplicationScore", "CanUpGrade"}) UIService::Instance().HideUI<Screen>(name);
    // The count on the screen must have arrived at the amount that the store holds.
    ASSERT_EQ(TextOf("WinShow/golds"), std::to_string(PlayerInfoManager::Instance().GetPlayer().token));
    Play("tap nextlevelbtn");
  }
  EXPECT_EQ(WordZone::PassLevel, 30);
}

// No fixture here, because the game has to be started twice on the same folder.
TEST(WordRestart, AHalfDoneLevelResumesWithTheAmountsLastShown) {
  const TemporaryFolder folder;
  const Options words{.game = GameKind::Words};
  const auto open_level = [](AppRun& run) {
    run.Play("until Home/GoGame");
    run.Play("wait 1");
    // The pop-up would cover the button that starts the level.
    UIService::Instance().HideUI<Screen>("CheckIn");
    run.Play("tap Home/GoGame\nwait 7");
  };
  // The first run gets its own process, so nothing kept in memory can reach the second one; only
  // the folder's files can.
  InOwnProcess([&] {
    AppRun run(folder.Path(), words);
    open_level(run);
    Swipe(run, "ACT");
    run.Play("wait 6.5");
    run.Play("tap lettertip\nwait 0.5\nexpect MainGame/golds 450\nquit");
  });
  AppRun run(folder.Path(), words);
  open_level(run);
  // The swiped word is restored, the hinted letter is not. Its price stays paid, so 500 - 50 = 450
  // is shown again.
  EXPECT_EQ(BoardLetters(), ".ACT.");
  run.Play("expect MainGame/golds 450");
}

}  // namespace
}  // namespace tumblo
