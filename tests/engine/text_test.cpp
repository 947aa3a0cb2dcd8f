/*
 * Checks how text is parsed, broken into lines, shrunk, placed and drawn. Some tests ask the Text
 * or Font for its measurements, and others draw a frame and use Ink to find the lit pixels.
 * MakeText adds a text object to the scene, where it stays for later captures unless the test
 * destroys it.
 */
#include "engine/graphics/text.h"

#include "engine/core/utf8.h"
#include "engine/graphics/font.h"
#include "tests/support/engine_test.h"

namespace tumblo {
namespace {

class TextTest : public EngineTest {
 protected:
  static Ref<Text> MakeText(const std::string& attributes, std::string_view text) {
    const Ref<Text> made = Make("<text " + attributes + "/>")->Get<Text>();
    // The text is set here and not in the markup, so tags and malformed bytes in it do not pass
    // through the template's parser.
    made->SetText(text);
    return made;
  }

  // Around everything that is lit, in canvas units.
  static Rect Ink() {
    const Bitmap frame = Display::Capture();
    // min starts at the far corner, so the first lit pixel replaces it.
    Vec2 min(frame.size.width, frame.size.height), max;
    for (int y = 0; y < frame.size.height; ++y) {
      for (int x = 0; x < frame.size.width; ++x) {
        // Bitmap rows run from the top and canvas y runs upwards, hence the flip. Only the first
        // channel is read, so white and red both count as lit.
        if (frame.At(x, frame.size.height - 1 - y)[0] < 128) continue;
        min = {std::min<float>(min.x, x), std::min<float>(min.y, y)};
        // A pixel reaches to its far edge, one beyond its index.
        max = {std::max<float>(max.x, x + 1), std::max<float>(max.y, y + 1)};
      }
    }
    const float unit = Scene::kCanvasWidth / frame.size.width;
    return {min * unit - Display::CanvasSize() / 2, (max - min) * unit};
  }
};

TEST_F(TextTest, OnlyWellFormedTagsAreTags) {
  const std::pair<std::string, std::string> cases[] = {
      {"a<color=#FF0000>b<size=20>c</size></color>d", "abcd"},
      {"<color=\"red\">never closed", "never closed"},
      {"1 < 2 <<size=9>3 > 2", "1 < 2 <3 > 2"},
      {"<color=#GG0000>a</color><size=-1><size=nan><b>", "<color=#GG0000>a</color><size=-1><size=nan><b>"},
  };
  for (const auto& [text, shown] : cases) {
    // An unclosed tag still works, while a bad colour, a negative or nan size and an unknown tag
    // are shown as written.
    EXPECT_EQ(MakeText("", text)->ShownText(), shown);
    EXPECT_EQ(MakeText(R"(literal="true")", text)->ShownText(), text);
  }
  // Width grows in step with size, so this holds the default size at 44.
  EXPECT_FLOAT_EQ(MakeText("", "<size=88>W</size>")->NeededWidth(), 2 * MakeText("", "W")->NeededWidth());
}

TEST_F(TextTest, LinesBreakAtSpacesBreaksAndIdeographs) {
  const std::pair<std::string, int> cases[] = {{"one two", 1},     {"one two three", 2}, {"one two        ", 1},
                                               {"a\n\nb", 3},      {"一二三四五六", 2},  {"一二三四。五六七八", 3},
                                               {"WWWWWWWWWWWW", 3}};
  for (const auto& [text, lines] : cases) {
    const float height = MakeText(R"(font-size="100" size="420 50")", text)->NeededHeight();
    // One line needs 110 and each further one 125, so three need 360. Trailing spaces add no line,
    // an empty line counts, and a word that is too wide is broken inside.
    EXPECT_NEAR(height, 110 + 125 * (lines - 1), 0.1) << text;
  }
}

TEST_F(TextTest, ItShrinksUntilItIsInsideItsRectangle) {
  for (const char* wrap : {"true", "false"}) {
    for (const char* words : {"1,234,567,890,123", "Some words that would never fit at full size, by a long way"}) {
      const Ref<Text> text = MakeText(fmt::format(R"(font-size="120" size="400 140" wrap="{}")", wrap), words);
      const Rect ink = Ink();
      const Rect room = text->Object().CanvasBounds().Grown(3);
      EXPECT_TRUE(room.Contains(ink.min) && room.Contains(ink.Max())) << words;
      // It must not shrink much further than needed either.
      EXPECT_GT(ink.size.x, 300) << words;
      // Otherwise the next capture would include this text too.
      text->Object().DestroyNow();
    }
  }
}

TEST_F(TextTest, CapitalsAreCentredAndOutlinesSurroundThem) {
  MakeText(R"(font-size="200" size="600 300" outline="20" outline-color="red")", "HOH");
  const Rect ink = Ink();
  EXPECT_LT(ink.Centre().Length(), 3);
  // The outline adds its 20 both above and below the capitals.
  EXPECT_NEAR(ink.size.y, 200 * Font::kCapHeight + 2 * 20, 12);
}

TEST_F(TextTest, PairsAreKernedAndMissingGlyphsFallBack) {
  Font& font = Font::Instance();
  EXPECT_LT(font.Kerning(font.Find(U'A'), font.Find(U'V')), -0.01);
  EXPECT_NEAR(font.Kerning(font.Find(U'H'), font.Find(U'H')), 0, 0.003);
  // The glyph found has to be the character's own, not a substitute for it.
  for (const char32_t character : {U'！', U'→', U'词'}) EXPECT_EQ(font.Find(character).character, character);
}

TEST_F(TextTest, MalformedBytesCountOneEachAndStillDraw) {
  // A cut sequence, a stray continuation byte, an overlong form, a surrogate and a value beyond
  // Unicode's range each count byte by byte.
  const std::pair<std::string, int> cases[] = {{"é词😀", 3},     {"\xE8\xAF", 2},     {"\x80z", 2},
                                               {"\xC0\xAF", 2}, {"\xED\xA0\x80", 3}, {"\xF7\xBF\xBF\xBF", 4}};
  for (const auto& [text, count] : cases) {
    EXPECT_EQ(CountCharacters(text), count);
    MakeText("", text);
  }
  EXPECT_FALSE(Ink().IsEmpty());
}

}  // namespace
}  // namespace tumblo
