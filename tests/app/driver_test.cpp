/*
 * Tests the driver that plays scripts of one command per line against the running app. The fixture
 * puts a small tree of controls on screen, and the tests play commands at it and check the clicks,
 * texts, clock, picture and tree listing that result. A command that cannot be carried out has to
 * throw DriverError.
 */
#include <gmock/gmock.h>

#include "engine/graphics/bitmap.h"
#include "engine/io/files.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "tests/support/app_test.h"

namespace tumblo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DriverTest : public AppTest {
 protected:
  // The cover is half as wide as the lower button and lies on its middle, leaving a rim of 50 on
  // each side.
  Ref<Node> stage = Template::Parse(R"(
    <template>
      <image name="stage" stretch="0" color="black" blocks="true" order="1000">
        <button name="go" size="200" pos="0 500"><text name="label" size="200" text="100 balls"/></button>
        <node name="lower"><button name="go" size="200" pos="0 200"/></node>
        <image name="cover" size="100" pos="0 200" color="red" blocks="true"/>
        <button name="hidden" size="200" active="false"/>
        <field name="name" size="400 100" pos="0 -200"><text name="Text" stretch="0"/><text name="Placeholder"/></field>
        <scroll name="list" size="400" pos="0 -600" inertia="false">
          <node name="Content" size="400 1000" anchor="top" pivot="top"><node name="last" anchor="bottom" size="50"/></node>
        </scroll>
      </image>
    </template>)",
                                    "stage")
                        .Instantiate();
};

TEST_F(DriverTest, TapsGoThroughHitTesting) {
  int clicks = 0;
  for (const Ref<Button>& button : stage->GetAll<Button>()) button->clicked.Add({stage, [&] { ++clicks; }});
  // The first tap lands on the label and clicks the button around it. The second is 80 off the
  // centre, past the cover's edge at 50 and within the button's at 100.
  Play("tap stage/label\ntap lower/go 80 0");
  EXPECT_EQ(clicks, 2);
  EXPECT_THAT([&] { Play("tap go"); }, ThrowsMessage<DriverError>(HasSubstr("lower/go is covered by stage/cover")));
}

TEST_F(DriverTest, TypesDragsSkipsAndTakesPictures) {
  Play("tap stage/name\ntype Ada  L\nexpect stage/name Ada  L");
  EXPECT_FALSE(IsShown("list/last"));
  // The list spans -800 to -400, so the drag starts inside it. Its 800 upwards exceed the 600 by
  // which the content is taller than the list.
  Play("drag 0 -700 0 100\nuntil list/last 1");

  const std::int64_t before = WallClock::UtcMillis();
  const std::int64_t frames = Time::FrameCount();
  Play("skip 86400\nshot " + (folder.Path() / "shot.png").string());
  EXPECT_EQ(WallClock::UtcMillis() - before, 86'400'000);
  // Skipping a day moves the clock without running a single frame.
  EXPECT_EQ(Time::FrameCount(), frames);
  EXPECT_EQ(Bitmap::Decode(Files::Read(folder.Path() / "shot.png").value()).value().size, Display::Size());
}

TEST_F(DriverTest, TheTreeSaysWhatIsSeen) {
  EXPECT_EQ(
      Json(driver.Execute("tree stage/label")).Dump(),
      R"({"nodes":[{"path":"stage/go/label","x":0.0,"y":500.0,"w":200.0,"h":200.0,"text":"100 balls","tappable":false}]})");
}

TEST_F(DriverTest, WhatCannotBeDoneFails) {
  // Besides unknown commands and bad arguments, these include typing with no field chosen, and an
  // expected text that is merely the start of the real one: "10" against "100 balls".
  for (const char* line :
       {"jump", "wait", "wait soon", "wait -1", "wait 1 2", "tap hidden", "tap label 5", "drag 1", "until hidden 0.1",
        "expect label 10", "type text", "focus maybe", "shot /no/such/folder.png"}) {
    EXPECT_THROW(Play(line), DriverError) << line;
  }
}

}  // namespace
}  // namespace tumblo
