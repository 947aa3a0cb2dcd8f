/*
 * Builds small scenes from markup, captures the picture and compares the colours at chosen points.
 * Pattern makes the test pictures, ColorAt finds the pixel under a canvas point, and Looks
 * compares with a tolerance. The canvas has its origin in the middle and y pointing up, so a
 * centred object of size 400 reaches from -200 to 200. Draw calls are read after a capture, which
 * draws the scene. The bitmap tests at the end need no engine.
 */
#include <gmock/gmock.h>

#include "engine/graphics/frame_animator.h"
#include "engine/graphics/image.h"
#include "engine/graphics/particles.h"
#include "engine/ui/input.h"
#include "tests/support/engine_test.h"

namespace tumblo {
namespace {

constexpr Color kPureBlue{0, 0, 1, 1};

// One letter a pixel: red, blue, white, or anything else for clear black.
Bitmap Pattern(const std::vector<std::string>& rows, int magnification = 1) {
  // The first row sets the width, so there must be at least one row and none may be shorter. Each
  // letter becomes a square of magnification pixels a side.
  Bitmap bitmap = Bitmap::Blank({int(rows[0].size()) * magnification, int(rows.size()) * magnification});
  for (int y = 0; y < bitmap.size.height; ++y) {
    for (int x = 0; x < bitmap.size.width; ++x) {
      const char letter = rows[y / magnification][x / magnification];
      // Red, green, blue and alpha in the order of the bitmap's bytes. A dot is the letter that
      // gets no alpha.
      const bool channels[] = {letter == 'r' || letter == 'w', letter == 'w', letter == 'b' || letter == 'w',
                               letter != '.'};
      std::ranges::transform(channels, bitmap.At(x, y), [](bool on) { return on ? 255 : 0; });
    }
  }
  return bitmap;
}

Color ColorAt(const Bitmap& frame, Vec2 canvas_point) {
  const Vec2 pixel = Display::CanvasToPixels(canvas_point);
  // Canvas pixels count up from the bottom, the rows of a bitmap down from the top: in a frame 960
  // high, pixel row 0 is bitmap row 959.
  const std::uint8_t* rgba = frame.At(int(pixel.x), frame.size.height - 1 - int(pixel.y));
  return Color::Bytes(rgba[0], rgba[1], rgba[2]);
}

MATCHER_P(Looks, color, "") {
  *result_listener << arg.r << ' ' << arg.g << ' ' << arg.b;
  // The three differences share one allowance of 0.06, about 15 steps of 255 in total.
  return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 0.06f;
}

using DrawingTest = EngineTest;

TEST_F(DrawingTest, ShapesCoverWhatTheyShould) {
  // Points lie just inside and just outside the expected edge. A quarter of a 400 wide fill ends
  // at x = -100, between -110 and -90. Radial fills run clockwise from the top: 0.625 is 225
  // degrees, which takes in (-20, -99) at about 191 but not (-99, -20) at about 259. The circle
  // has radius 200, so (130, 130) at 184 is inside and (150, 150) at 212 is outside. Nested clips
  // leave their overlap, here x from 0 to 200.
  const struct {
    std::string objects;
    std::vector<Vec2> lit;
    std::vector<Vec2> dark;
  } cases[] = {
      {R"(<image color="red" size="400" fill="horizontal" amount="0.25"/>)", {{-110, 0}}, {{-90, 0}}},
      {R"(<image color="red" size="400" fill="vertical" amount="0.75"/>)", {{0, 90}}, {{0, 110}}},
      {R"(<image color="red" size="400" fill="radial" amount="0.125"/>)", {{20, 100}}, {{100, 20}, {-20, 100}}},
      {R"(<image color="red" size="400" fill="radial" amount="0.625"/>)",
       {{99, 9}, {-20, -99}},
       {{-99, -20}, {-9, 99}}},
      {R"(<image color="red" size="400" round="true"/>)", {{0, 190}, {130, 130}}, {{150, 150}}},
      {R"(<image color="red" size="400 40" pivot="left" rotation="90"/>)", {{0, 380}}, {{380, 0}, {0, -20}}},
      {R"(<image color="red" size="400 40" pivot="left" scale="-1 1"/>)", {{-380, 0}}, {{20, 0}}},
      {R"(<node size="400" clip="true"><node size="400" pos="200 0" clip="true"><image color="red" size="999"/></node></node>)",
       {{100, 0}},
       {{-20, 0}, {220, 0}}},
      {R"(<image size="400"/>)", {}, {{0, 0}}},
      {R"(<node holder="true"><image color="red" size="400"/></node>)", {}, {{0, 0}}},
      {R"(<node active="false"><image color="red" size="400"/></node>)", {}, {{0, 0}}},
  };
  for (const auto& [objects, lit, dark] : cases) {
    SCOPED_TRACE(objects);
    const Ref<Node> made = Make(objects);
    const Bitmap frame = Display::Capture();
    for (const Vec2 point : lit) EXPECT_THAT(ColorAt(frame, point), Looks(kRed));
    for (const Vec2 point : dark) EXPECT_THAT(ColorAt(frame, point), Looks(kBlack));
    // Removed at once, or it would still show in the picture of the next case.
    made->DestroyNow();
  }
}

TEST_F(DrawingTest, ARaisedObjectIsDrawnOverItsSiblingsButUnderAMaskUntilItIsLoweredAsOftenAsItWasRaised) {
  const Ref<Node> group = Make(R"(<node size="1000"><image name="under" color="red" size="400" blocks="true"/>
                                                    <image name="over" color="blue" size="400" blocks="true"/>
                                                    <image name="mask" color="#00FF00" stretch="0" active="false"/>
                                  </node>)");
  const Ref<Node> under = group->Child("under");
  under->Raise();
  under->Raise();
  // Raises are counted: two raises and one lowering leave the object raised, and the second
  // lowering further down puts it back under its sibling.
  under->Lower();
  EXPECT_THAT(ColorAt(Display::Capture(), {0, 0}), Looks(kRed));
  // The tree, and so the pointer, keep their order.
  EXPECT_EQ(under->SiblingIndex(), 0);
  EXPECT_EQ(Input::HitTest({0, 0}), group->Child("over"));
  group->Child("mask")->SetActive(true);
  EXPECT_THAT(ColorAt(Display::Capture(), {0, 0}), Looks(Color{0, 1, 0}));

  group->Child("mask")->SetActive(false);
  under->Lower();
  EXPECT_THAT(ColorAt(Display::Capture(), {0, 0}), Looks(kPureBlue));
}

TEST_F(DrawingTest, PicturesAreFittedAndSliced) {
  const Sprite framed = Sprite::FromBitmap(Pattern({"wrr", "rbr", "rrr"}, 40));
  // The sprite is 120 a side with a blue middle of 40. Covering 600 by 150 scales it to 600 by
  // 600, so the blue reaches y = 100 and shows at 70. Where just the sides are sliced, they grow
  // with the height: 360 is three times 120, so a side of 40 becomes 120 and ends at x = -330. The
  // filled case narrows the sliced picture instead of cutting it: its right side now ends at x =
  // 0, which makes -15 red, not blue.
  const struct {
    std::string attributes;
    std::vector<std::pair<Vec2, Color>> probes;
  } cases[] = {
      {R"()", {{{-50, 50}, kWhite}, {{50, -50}, kRed}, {{70, 0}, kBlack}}},
      {R"(size="600 300" fit="contain")", {{{-140, 0}, kRed}, {{-160, 0}, kBlack}}},
      {R"(size="600 150" fit="cover")", {{{0, 70}, kPureBlue}, {{-290, 70}, kRed}}},
      {R"(size="600" slice="40")", {{{-280, 280}, kWhite}, {{-280, 0}, kRed}, {{-220, 220}, kPureBlue}}},
      {R"(size="600 40" slice="40")", {{{-292, 12}, kWhite}, {{-200, 12}, kRed}}},
      {R"(size="900 360" slice="40 0")", {{{-345, 0}, kRed}, {{-300, 0}, kPureBlue}}},
      {R"(size="600 120" slice="40 0" fill="horizontal" amount="0.5")", {{{-15, 0}, kRed}, {{15, 0}, kBlack}}},
  };
  for (const auto& [attributes, probes] : cases) {
    SCOPED_TRACE(attributes);
    const Ref<Node> made = Make("<image " + attributes + "/>");
    made->Get<Image>()->SetSprite(framed);
    const Bitmap frame = Display::Capture();
    for (const auto& [point, color] : probes) EXPECT_THAT(ColorAt(frame, point), Looks(color)) << point.x;
    made->DestroyNow();
  }
}

TEST_F(DrawingTest, OpacityAndAddedLightBlendWithinOneBatch) {
  Make(R"(<image color="#0000FF" stretch="0">
            <node opacity="0.5"><image color="#FF000080" size="100" pos="-200 0"/></node>
            <image color="#FF0000" size="100" blend="add"/>
            <text text="over" pos="0 300" outline="4"/>
            <node size="100" pos="200 0" clip="true"><image color="red" size="300"/></node>
          </image>)");
  const Bitmap frame = Display::Capture();
  // Alpha 0x80 is about a half and the node's opacity halves it again, so a quarter of red lies
  // over three quarters of blue.
  EXPECT_THAT(ColorAt(frame, {-200, 0}), Looks(Color{0.25, 0, 0.75}));
  EXPECT_THAT(ColorAt(frame, {0, 0}), Looks(Color{1, 0, 1}));
  // Added light, text and clipping must not split the batch.
  EXPECT_EQ(Display::DrawCalls(), 1);
}

TEST_F(DrawingTest, SmallCopiesNeitherAliasNorDarkenAtClearEdges) {
  std::string stripes;
  while (stripes.size() < 600) stripes += "w..";
  const Ref<Node> ground = Make(R"(<image color="#0000FF" stretch="0"><rawimage name="fine" size="36"/></image>)");
  ground->Child<RawImage>("fine")->SetBitmap(Pattern({stripes}));
  const Bitmap frame = Display::Capture();
  // One pixel in three is white and the others are clear, so a good average is a third of white
  // over two thirds of blue. Skipping pixels would give stripes, and mixing in the black of the
  // clear pixels would darken the result.
  for (int x = -15; x <= 15; x += 2) EXPECT_THAT(ColorAt(frame, {x, 0}), Looks(Color{0.33f, 0.33f, 1})) << x;
}

TEST_F(DrawingTest, TheCameraShiftsThePictureAndAPartIsCutToTheCanvas) {
  Make(R"(<image color="red" size="200" pos="400 400"/><node pos="400 400"><Camera/></node>)");
  // The part starts at the middle of a 540 by 960 frame, counted from the lower left, and asks for
  // more than is there, so 270 by 480 remain. The camera brings the square to the middle of the
  // frame. Its edge falls between columns 40 and 60 of the part, and row 440 is 40 rows above the
  // part's lower edge.
  const Bitmap part = Display::Capture({{270, 480}, {1000, 1000}});
  ASSERT_EQ(part.size, (PixelSize{270, 480}));
  EXPECT_EQ(part.At(40, 440)[0], 255);
  EXPECT_EQ(part.At(60, 440)[0], 0);
  EXPECT_TRUE(Display::Capture({{600, 0}, {10, 10}}).IsEmpty());
}

TEST_F(DrawingTest, ACrowdedAtlasStartsAgainWithWhatIsInUse) {
  const Ref<Node> letters = Make(R"(<text text="ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz" font-size="500"
                                          outline="40" shadow="9 9" size="1100 0" overflow="visible"/>)");
  Make(R"(<node><image color="red" size="100"/><text text="stays" pos="0 200"/></node>)");
  RunFor(11);
  Display::Capture();
  // Shows that the large letters really crowd the atlas. If the scene still fitted one call, the
  // rest of the test would prove nothing.
  ASSERT_GT(Display::DrawCalls(), 1);

  letters->DestroyNow();
  // New text needs room in the atlas while the square and the older text are still in use. They
  // must come through the fresh start and share one call again.
  Make(R"(<text text="new" pos="0 400"/>)");
  EXPECT_THAT(ColorAt(Display::Capture(), {0, 0}), Looks(kRed));
  EXPECT_EQ(Display::DrawCalls(), 1);
}

TEST_F(DrawingTest, AMissingPictureIsLoggedOnceAndDrawsNothing) {
  // The colour must not stand in for the missing sprite, and two uses of the same name make one
  // log entry.
  Make(R"(<node><image sprite="no/such" color="red" size="400"/><image sprite="no/such"/></node>)");
  EXPECT_THAT(ColorAt(Display::Capture(), {0, 0}), Looks(kBlack));
  EXPECT_EQ(log.ClaimErrors("no/such"), 1);
}

TEST_F(DrawingTest, EffectsStartOverEachTimeThatTheyAreShown) {
  const Ref<Node> pool = Make(R"(<node holder="true"/>)");
  const Ref<Node> effect =
      Make(R"(<particles burst="12" rate="10" life="0.5"><FrameAnimator seconds="0.5"/></particles>)");
  // An effect can be hidden by its own switch or by moving it under a holder, and both must
  // restart it.
  const std::function<void()> hide_and_show[] = {
      [&] { effect->SetActive(false), effect->SetActive(true); },
      [&] { effect->SetParent(pool), RunFor(1), effect->SetParent({}); },
  };
  for (const auto& again : hide_and_show) {
    RunFor(1);
    // After a second the burst of 12 is gone, as particles live half a second, and 10 a second for
    // that half second leaves about 5. The animation has gone round twice.
    EXPECT_NEAR(effect->Get<Particles>()->Count(), 5, 1);
    EXPECT_NEAR(effect->Get<FrameAnimator>()->NormalizedTime(), 2, 0.1);
    again();
    Frames(1);
    EXPECT_NEAR(effect->Get<Particles>()->Count(), 12, 1);
    EXPECT_LT(effect->Get<FrameAnimator>()->NormalizedTime(), 0.1);
  }
}

TEST(BitmapTest, SurvivesBothFormats) {
  const Bitmap original = Pattern({"rb", "w."}, 16);
  EXPECT_EQ(Bitmap::Decode(original.EncodePng()).value().rgba, original.rgba);
  const Bitmap photo = Bitmap::Decode(original.EncodeJpeg()).value();
  EXPECT_EQ(photo.size, original.size);
  // JPEG is lossy and has no alpha, so one blue pixel is compared, in the middle of its 16 pixel
  // square and away from the blurred edges.
  EXPECT_NEAR(photo.At(24, 8)[2], 255, 8);
}

TEST(BitmapTest, RefusesWhatIsAbsurdOrDamaged) {
  const Bitmap too_wide = Bitmap::Blank({Bitmap::kMaxSide + 1, 1});
  const std::string png = Pattern({"rb"}, 16).EncodePng();
  // The encoders accept the extra width, so it is Decode that must refuse it. The cut at 20 bytes
  // falls inside the PNG header, the one at 50 after it.
  for (const std::string& bytes : {too_wide.EncodePng(), too_wide.EncodeJpeg(), png.substr(0, 20), png.substr(0, 50),
                                   std::string("\xFF\xD8\xFF"), std::string("<html>"), std::string()}) {
    EXPECT_FALSE(Bitmap::Decode(bytes)) << bytes.size();
  }
}

}  // namespace
}  // namespace tumblo
