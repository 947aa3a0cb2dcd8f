/*
 * Drops a ball through a trigger onto a floor and checks what the engine reports and where the
 * ball ends. Feeler components count contact calls by kind and by the other object's tag. The
 * fixture builds the same small scene for each test, which then pools, moves or destroys its
 * parts.
 */
#include <map>

#include "engine/physics/body.h"
#include "tests/support/engine_test.h"

namespace tumblo {
namespace {

class Feeler : public Component {
 public:
  std::map<std::string, int> felt;
  Callback<Node&> on_enter;

 private:
  void OnContactEnter(Node& other) override {
    ++felt["enter " + other.Tag()];
    // This comes last because it may destroy the ball, and this component with it. It has to be
    // callable while unset, as the floor's is.
    on_enter(other);
  }
  void OnContactStay(Node& other) override { ++felt["stay " + other.Tag()]; }
  void OnContactExit(Node& other) override { ++felt["exit " + other.Tag()]; }
  void OnTriggerEnter(Node& other) override { ++felt["pass " + other.Tag()]; }
};
TEMPLATE_COMPONENT(Feeler);

class PhysicsTest : public EngineTest {
 protected:
  Ref<Node> root = Make(R"(
    <node pos="0 100" scale="0.5">
      <node name="ball" tag="Ball" pos="0 600"><CircleCollider radius="40"/><Body/><Feeler/></node>
      <node name="gate" tag="Gate" pos="0 300" size="200 40"><BoxCollider trigger="true"/></node>
      <node name="floor" tag="Floor" size="2000 100"><BoxCollider/><Feeler/></node>
      <node name="pool" holder="true"/>
    </node>)");
  // These are looked up in root, so they have to be declared after it.
  Ref<Node> ball = root->Child("ball");
  Ref<Node> floor = root->Child("floor");
  Ref<Feeler> feeler = ball->Get<Feeler>();
};

TEST_F(PhysicsTest, ABallPassesATriggerRestsOnTheFloorAndFallsWhenThatIsPooled) {
  RunFor(2);
  // In the root's units the floor's top is at 50, and the ball's radius of 40 puts its centre at
  // 90.
  EXPECT_NEAR(ball->Position().y, 90, 4);
  EXPECT_EQ(feeler->felt["pass Gate"], 1);
  EXPECT_EQ(floor->Get<Feeler>()->felt["enter Ball"], 1);
  EXPECT_GT(feeler->felt["stay Floor"], 60);

  floor->SetParent(root->Child("pool"));
  RunFor(0.5f);
  EXPECT_EQ(feeler->felt["exit Floor"], 1);
  EXPECT_LT(ball->Position().y, 0);
}

TEST_F(PhysicsTest, ABodyThatIsPooledAndReusedWithinAFrameStartsAtRestWhereItIsPut) {
  RunFor(0.5f);
  ball->SetParent(root->Child("pool"));
  ball->SetParent(root);
  // The ball has been falling for half a second, and that speed must not carry over to its new
  // place.
  ball->SetPosition({400, 600});
  Frames(1);
  EXPECT_NEAR((ball->Position() - Vec2(400, 600)).Length(), 0, 1);

  ball->Get<Body>()->AddForce({60, 0});
  Frames(2);
  EXPECT_NEAR(ball->Get<Body>()->Velocity().x, 100, 0.1);
}

TEST_F(PhysicsTest, BothSidesMayBeDestroyedInTheirContact) {
  // The gate is a trigger and does not call this, so other is the floor. Both sides go while their
  // contact is still being reported.
  feeler->on_enter = {ball, [this](Node& other) {
                        ball->DestroyNow();
                        other.DestroyNow();
                      }};
  RunFor(2);
  EXPECT_FALSE(ball);
  EXPECT_FALSE(floor);
}

}  // namespace
}  // namespace tumblo
