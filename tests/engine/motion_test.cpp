/*
 * Checks delayed calls, repeating calls, tweens and authored animations on the engine's own clock.
 * A test arms its motion, steps the engine with RunFor, then compares positions or marks, the list
 * of frames in which Mark's action ran. Those frames are counted from the fixture's start, at 60
 * to a second.
 */
#include <gmock/gmock.h>

#include "engine/motion/animation.h"
#include "engine/motion/routine.h"
#include "tests/support/engine_test.h"

namespace tumblo {
namespace {

class MotionTest : public EngineTest {
 protected:
  // Notes the frame in which it is called.
  Action Mark() {
    return {kNoOwner, [this] { marks.push_back(Time::FrameCount() - first_frame); }};
  }

  std::int64_t first_frame = Time::FrameCount();
  std::vector<std::int64_t> marks;
};

using testing::ElementsAre;

TEST_F(MotionTest, WaitsLastWholeFramesAndNeverEndAtOnce) {
  After(0, Mark());
  After(0.5f, Mark());
  After(0.6f, Mark())->Stop();
  // After calls nothing by itself, so even a wait of 0 lands in frame 1. The stopped call would
  // have shown as 36.
  EXPECT_TRUE(marks.empty());
  RunFor(1);
  EXPECT_THAT(marks, ElementsAre(1, 30));
}

TEST_F(MotionTest, TimedCallsAddUpByNameAndMayArmThemselvesAgain) {
  const Ref<Component> timer = Make("<node/>")->Add<Component>();
  timer->InvokeRepeating("poll", 0, 1, Mark());
  // The same name does not replace the earlier call: one gives frames 1 and 60, the other 30 and
  // 90, and CancelInvoke ends both.
  timer->InvokeRepeating("poll", 0.5f, 1, Mark());
  bool pending_while_called = true;
  // A call no longer counts as pending while it runs, so it can arm itself again under its own
  // name.
  timer->Invoke("once", 0.1f, {timer, [&] { pending_while_called = timer->IsInvoking("once"); }});
  RunFor(1.6f);
  timer->CancelInvoke("poll");
  RunFor(2);
  EXPECT_THAT(marks, ElementsAre(1, 30, 60, 90));
  EXPECT_FALSE(pending_while_called);
}

TEST_F(MotionTest, ATweenStartsFromWhereItsDelayLeftTheObjectAndEndsExactly) {
  const Ref<Node> node = Make("<node/>");
  const Ref<Tween> tween = Tween::MoveX(node, 0.3f, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete(Mark());
  // This falls within the delay, so the tween starts from 100.3 and is halfway to 0.3, at 50.3,
  // after one second.
  node->SetX(100.3f);
  RunFor(1);
  EXPECT_NEAR(node->Position().x, 50.3, 0.01);
  RunFor(1);
  EXPECT_EQ(node->Position().x, 0.3f);
  EXPECT_THAT(marks, ElementsAre(90));
  EXPECT_FALSE(tween);
}

TEST_F(MotionTest, YoyoLoopsAndShakesComeBackAndKilledTweensStaySilent) {
  const Ref<Node> node = Make(R"(<node pos="5 5"/>)");
  Tween::Scale(node, 3, 0.25f).SetLoops(2, Loop::Yoyo);
  Tween::Shake(node, {100, 200}, 0.5f);
  RunFor(0.25f);
  EXPECT_NEAR(node->Scale().x, 3, 0.001);
  EXPECT_GT((node->Position() - Vec2(5, 5)).Length(), 1);
  RunFor(0.5f);
  EXPECT_EQ(node->Scale().x, 1);
  EXPECT_NEAR((node->Position() - Vec2(5, 5)).Length(), 0, 0.001);

  Tween::Fade(node, 0, 0.1f).OnComplete(Mark());
  Tween::KillAll(node);
  // A tween killed twice is counted out once, so that the next one is still found.
  Tween& spent = Tween::MoveX(node, 50, 0.1f);
  spent.Kill();
  spent.Kill();
  Tween::Fade(node, 0, 0.1f).OnComplete(Mark());
  Tween::KillAll(node);
  RunFor(0.5f);
  EXPECT_EQ(node->Opacity(), 1);
  EXPECT_EQ(node->Position().x, 5);
  EXPECT_TRUE(marks.empty());
}

TEST_F(MotionTest, AnAuthoredAnimationChainsItsTracksBothWays) {
  const Ref<Node> node = Make(R"(
    <node pos="7 0">
      <Animation>
        <move from="-100 0" to="100 0" seconds="0.5" ease="Linear"/>
        <move at="0.5" seconds="0.5" ease="Linear"/>
      </Animation>
    </node>)");
  const Ref<Animation> animation = node->Get<Animation>();
  animation->completed.Add(Mark());
  animation->rewound.Add(Mark());
  RunFor(1);
  EXPECT_EQ(node->Position().x, 7);

  animation->Restart();
  EXPECT_EQ(node->Position().x, -100);
  RunFor(0.75f);
  // The second track names no ends: it goes from the first one's 100 to the authored 7, and
  // halfway is 53.5.
  EXPECT_NEAR(node->Position().x, 53.5, 0.01);
  RunFor(0.25f);
  EXPECT_EQ(node->Position().x, 7);

  animation->PlayBackwards();
  RunFor(0.75f);
  EXPECT_NEAR(node->Position().x, 0, 0.01);
  RunFor(1);
  EXPECT_EQ(node->Position().x, -100);
  // One idle second, one forwards and one backwards: completed comes at 120 and rewound at 180.
  EXPECT_THAT(marks, ElementsAre(120, 180));
}

}  // namespace
}  // namespace tumblo
