// Real time in, game time out: the game keeps pace with the clock at any usual frame rate.
#include <gmock/gmock.h>

#include <numeric>

#include "tests/support/engine_test.h"

namespace tumblo {
namespace {

constexpr double kStep = 1.0 / 60;

class StepCounter : public Component {
 public:
  int steps = 0;

 private:
  void OnPhysicsStep() override { ++steps; }
};

class FramePacing : public EngineTest {
 protected:
  struct Advanced {
    double game = 0;     // by the game's clock
    double physics = 0;  // by the physics steps taken
    int frames = 0;
    int steps = 0;
  };

  // Runs frames that come `intervals` apart, over and over, for about that many seconds of real time.
  Advanced Play(const std::vector<double>& intervals, double seconds) {
    const double game_before = Time::Now();
    const int steps_before = counter->steps;
    Advanced advanced;
    double passed = 0;
    while (passed < seconds) {
      for (const double interval : intervals) {
        const double before = Time::Now();
        engine.Advance(interval);
        EXPECT_GE(Time::Now(), before) << "time ran backwards";
        passed += interval;
        ++advanced.frames;
      }
    }
    advanced.game = Time::Now() - game_before;
    advanced.steps = counter->steps - steps_before;
    advanced.physics = advanced.steps * double(Time::kFixedStep);
    played = passed;
    return advanced;
  }

  Ref<StepCounter> counter = Node::Create("counter")->Add<StepCounter>();
  double played = 0;  // the real time of the last Play
};

TEST_F(FramePacing, GameTimeKeepsPaceWithTheClockDownToTenFramesASecond) {
  struct Case {
    std::vector<double> intervals;
    double speed;  // of the game against the clock
  };
  const Case cases[] = {
      {{0.013}, 1},
      {{0.020}, 1},
      {{0.033}, 1},
      {{0.090}, 1},
      {{kStep - 0.0017, kStep + 0.0017}, 1},  // sleeping a little short and a little long, around 60 a second
      {{kStep - 0.004, 0.001}, 1},            // a frame that comes before the last one's loan is paid back
      {{0.200}, 0.5},                         // too slow a machine: the whole game slows down alike
  };
  for (const Case& pace : cases) {
    SCOPED_TRACE(testing::PrintToString(pace.intervals));
    const Advanced advanced = Play(pace.intervals, 10);
    EXPECT_NEAR(advanced.game, played * pace.speed, Time::kFixedStep);
    EXPECT_NEAR(advanced.physics, played * pace.speed, 2 * Time::kFixedStep);
  }
}

TEST_F(FramePacing, FramesNearTheUsualRateTakeOneStepEach) {
  const Advanced advanced = Play({kStep - 0.0015, kStep + 0.0017, kStep + 0.003, kStep - 0.0032}, 5);
  EXPECT_EQ(advanced.steps, advanced.frames);
}

TEST_F(FramePacing, StallIsNotMadeUpForAfterwards) {
  Play({kStep}, 2);
  const Advanced stall = Play({5.0}, 5);
  EXPECT_NEAR(stall.game, 0.1, 1e-6);
  EXPECT_EQ(stall.steps, 6);

  const Advanced after = Play({kStep}, 2);
  EXPECT_NEAR(after.game, played, Time::kFixedStep);
  EXPECT_NEAR(after.physics, played, 2 * Time::kFixedStep);
}

}  // namespace
}  // namespace tumblo
