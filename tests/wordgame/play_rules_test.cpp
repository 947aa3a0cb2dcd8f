// The rules of the play screen that need no scene.
#include <gmock/gmock.h>

#include "wordgame/board/level_grid.h"
#include "wordgame/meaning/meaning.h"
#include "wordgame/play/level_reward.h"
#include "wordgame/wheel/word_manager.h"

namespace tumblo {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// The columns spell CAB and TOP, the rows CAT and BOP. The X stands alone and the middle row has a
// gap, so neither makes a word.
TEST(LevelGrid, FindsTheColumnsAnswersFirstAndNoneOfOneLetter) {
  const LevelGrid grid = LevelGrid::Read("11101-10100-12100", "CAT0X-A0O00-BOP00").value();
  const auto spells = [](const char* word) { return Field(&LevelGrid::Answer::text, word); };
  EXPECT_THAT(grid.answers, ElementsAre(spells("CAB"), spells("TOP"), spells("CAT"), spells("BOP")));
  // Cells are numbered down each column, skipping gaps: C, A, B are 0 to 2, A, O are 3 and 4, and
  // T is 5. CAT therefore takes 0, 3 and 5.
  EXPECT_THAT(grid.answers[2].cells, ElementsAre(0, 3, 5));
}

TEST(LevelGrid, RefusesMalformedGrids) {
  // In order: nothing at all, unequal row counts, rows of unequal length, unequal widths, a letter
  // where no cell is, a cell without a letter, and letters that form no word.
  const std::pair<const char*, const char*> grids[] = {{"", ""},        {"111", "CAT-000"}, {"111-1", "CAT-A"},
                                                       {"111", "CATS"}, {"110", "CAT"},     {"111", "CA0"},
                                                       {"101", "A0B"}};
  for (const auto& [question, answers] : grids) EXPECT_FALSE(LevelGrid::Read(question, answers)) << question;
}

TEST(LevelGrid, IsCentredAndOnlyEverShrunk) {
  const LevelGrid large{.Row = 5, .Column = 4};
  // Cells lie 198 apart around the centre: 1.5 * 198 = 297 and 2 * 198 = 396.
  EXPECT_EQ(large.PositionOf({0, 0}), Vec2(-297, 396));
  EXPECT_EQ(large.PositionOf({3, 4}), Vec2(297, -396));
  // Five rows need 990, and 792 / 990 = 0.8. The wide grid below shrinks for its columns, while
  // the small one stays at 1 although there is room to grow.
  EXPECT_FLOAT_EQ(large.ScaleFor(792), 0.8f);
  EXPECT_FLOAT_EQ((LevelGrid{.Row = 2, .Column = 10}.ScaleFor(792)), 0.5f);
  EXPECT_FLOAT_EQ((LevelGrid{.Row = 1, .Column = 2}.ScaleFor(792)), 1);
}

TEST(SavedWords, AreOnlyThoseOfTheSameLevel) {
  // The two-letter AT is left out.
  EXPECT_THAT(SavedWords("12:CAT-AT-ACT-", 12), ElementsAre("CAT", "ACT"));
  for (const char* saved : {"", "12", "1:CAT-", "x:CAT-", "12:"})
    EXPECT_THAT(SavedWords(saved, 12), IsEmpty()) << saved;
}

TEST(Wheel, RunsClockwiseFromTheTopAndShrinksItsTiles) {
  EXPECT_THAT(WordManager::GetWordPosion(4), ElementsAre(Vec2(0, 200), Vec2(200, 0), Vec2(0, -200), Vec2(-200, 0)));
  const std::tuple<int, int, float> sizes[] = {{5, 210, 0.75f}, {6, 210, 0.75f}, {7, 230, 0.5f}, {17, 250, 0.1f}};
  for (const auto& [count, radius, scale] : sizes) {
    EXPECT_EQ(WordManager::GetWordPosion(count).front(), Vec2(0, radius));
    EXPECT_EQ(WordManager::GetWordScale(count), scale);
  }
}

TEST(LevelReward, AddsBonusWordsAndWhatIsLeftForFewHints) {
  LevelPlay play{.mapConfig = {.reward = {.income = {20, "token"}, .cashIncomes = {{30, "cash"}, {20, "star"}}},
                               .standardWordReward = GameGoldState{5, "token"}},
                 .extraWords = {"A", "B", "C"}};
  // The tokens are 20 + 3 * 5 = 35. The hints used pick the entry of cashIncomes: none gives 30
  // cents, one finds stars instead of cash, and two run past the end.
  for (const int cents : {30, 0, 0}) {
    EXPECT_EQ(GetMapReward(play), (Winnings{35, cents}));
    ++play.counts.USETIP;
  }
  play.mapConfig.standardWordReward = {};
  EXPECT_EQ(GetMapReward(play).addGold, 20);
}

TEST(LevelReward, CountsEveryMinuteBegun) {
  // The points fit 60 / (1 + minutes): 60, 30, then 20 from the first millisecond of the second
  // minute. A negative time must still give a sensible number.
  const std::pair<int, int> points_by_millis[] = {{0, 60}, {1, 30}, {60'000, 30}, {60'001, 20}, {-150'000, 20}};
  for (const auto& [millis, points] : points_by_millis) {
    const LevelPlay play{.mapConfig = {.level = 25}, .extraWords = {"A", "B", "C"}, .passTime = millis};
    EXPECT_EQ(IntelligencePoints(play, 10, 1), points) << millis;
  }
  const LevelPlay play{.mapConfig = {.level = 25}};
  // Results beyond the range of an int stop at its limits.
  EXPECT_EQ(IntelligencePoints(play, 1e30f, 2), INT32_MAX);
  EXPECT_EQ(IntelligencePoints(play, -1e30f, 2), INT32_MIN);
}

TEST(MeaningText, NumbersOnlyTheEntriesWithADefinition) {
  // The empty entry uses up no number, only the first example is shown, and an entry without one
  // leaves that line blank.
  EXPECT_EQ(MeaningText({{.text = "a pet", .exampleUses = {{"my cat"}, {"your cat"}}}, {}, {.text = "a whip"}}),
            "1.a pet\nExample:my cat\n\n2.a whip\n\n\n");
}

}  // namespace
}  // namespace tumblo
