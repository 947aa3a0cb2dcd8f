/*
 * Checks the life of scene objects, their lookup, placement and order, and the references and
 * signals that tie them together. Witness components write each lifecycle call to the list heard,
 * so a test can compare the order of calls across objects. Placement tests work out canvas
 * coordinates, whose origin is the centre and whose y grows upwards. The signal tests at the end
 * need no engine.
 */
#include <gmock/gmock.h>

#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "tests/support/engine_test.h"

namespace tumblo {
namespace {

using SceneTest = EngineTest;
using testing::ElementsAre;

std::vector<std::string> heard;

class Witness : public Component {
 public:
  Action on_update;

 private:
  void Say(const std::string& what) const { heard.push_back(Object().Name() + " " + what); }
  void OnAwake() override { Say("wakes"); }
  void OnStart() override { Say("starts"); }
  // Most witnesses leave on_update unset, so an empty action has to be callable.
  void OnUpdate() override { on_update(); }
  void OnFocus(bool focused) override { Say(focused ? "focused" : "unfocused"); }
  void OnPause(bool paused) override { Say(paused ? "paused" : "resumed"); }
  void OnQuit() override { Say("quits"); }
  void OnDestroy() override { Say("goes"); }
};
TEMPLATE_COMPONENT(Witness);

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01);
  EXPECT_NEAR(actual.y, expected.y, 0.01);
}

TEST_F(SceneTest, AHiddenObjectWakesAtOnceAndStartsWhenShown) {
  const Ref<Node> root = Make(R"(<node name="a"><Witness/><node name="b" active="false"><Witness/></node></node>)");
  Frames(2);
  root->Child("b")->SetActive(true);
  Frames(1);
  root->Destroy();
  // Destroy only marks the object: the reference holds until the next frame has run, whereas
  // DestroyNow ends it at once.
  EXPECT_TRUE(root);
  Frames(1);
  EXPECT_FALSE(root);
  // Waking does not wait for b to be shown, but starting does. On destruction the parent is told
  // before its child.
  EXPECT_THAT(heard, ElementsAre("a wakes", "b wakes", "a starts", "b starts", "a goes", "b goes"));
}

TEST_F(SceneTest, QuittingGoesInAPhonesOrder) {
  Make(R"(<node name="a"><Witness/></node>)");
  Engine::Quit();
  Frames(1);
  EXPECT_TRUE(engine.HasQuit());
  // Quit is asked for before the first frame, yet the object still starts before it is told of the
  // end.
  EXPECT_THAT(heard, ElementsAre("a wakes", "a starts", "a unfocused", "a paused", "a quits"));
}

TEST_F(SceneTest, SearchPrefersTheShallowestMatchAndChildReportsAMiss) {
  const Ref<Node> root = Make(R"(
    <node name="root">
      <node name="one"><node name="two"><node name="x" tag="deep"><Witness/></node></node></node>
      <node name="x" tag="shallow" active="false"/>
    </node>)");
  // The inactive x directly below root wins over the one three levels down, although that one is
  // written first.
  EXPECT_EQ(root->Search("x")->Tag(), "shallow");
  EXPECT_EQ(root->Search("one/x")->Tag(), "deep");
  // Asking for a component passes over matches without it, so the shallow x is skipped here.
  EXPECT_EQ(root->Child<Witness>("x")->Object().Tag(), "deep");
  // Find takes the path step by step and misses quietly, while Search and Child look deeper below
  // one.
  EXPECT_FALSE(root->Find("one/x"));
  EXPECT_FALSE(root->Child("one/y"));
  EXPECT_EQ(log.ClaimErrors("rootis not find child of:one/y"), 1);
}

TEST_F(SceneTest, AnchoredObjectsFollowTheirParentsSize) {
  const Ref<Node> root = Make(R"(
    <node size="400 200" pos="100 0">
      <node name="corner" anchor="top-right" pos="-10 -20" size="50"/>
      <node name="inset" stretch="10 20 30 40"/>
    </node>)");
  // Half the parent's size less the offset is (190, 80), and the parent's own place adds 100 to x.
  ExpectNear(root->Child("corner")->CanvasPosition(), {290, 80});
  root->SetSize({600, 300});
  ExpectNear(root->Child("corner")->Position(), {290, 130});
  // The stretch reads left, top, right, bottom: x is 100 - 300 + 10 and y is -150 + 40. The size
  // loses 10 + 30 and 20 + 40.
  ExpectNear(root->Child("inset")->CanvasBounds().min, {-190, -110});
  ExpectNear(root->Child("inset")->Size(), {560, 240});
}

TEST_F(SceneTest, ReparentingKeepsEitherTheLocalPlaceOrThePlaceOnScreen) {
  const Ref<Node> turned = Make(R"(<node pos="100 50" rotation="90" scale="2"/>)");
  const Ref<Node> local = Make(R"(<node pos="10 0"/>)");
  const Ref<Node> pinned = Make(R"(<node pos="10 0" size="30 10"/>)");
  local->SetParent(turned);
  pinned->SetParent(turned, Keep::PlaceOnScreen);
  // The local (10, 0) is doubled and turned a quarter to (0, 20), then added to (100, 50).
  ExpectNear(local->CanvasPosition(), {100, 70});
  ExpectNear(pinned->CanvasPosition(), {10, 0});
  ExpectNear(pinned->CanvasBounds().size, {30, 10});

  // local is already below turned, so this would close a loop. It is refused and logged.
  turned->SetParent(local);
  EXPECT_EQ(log.ClaimErrors("cannot become a child"), 1);
}

TEST_F(SceneTest, ASwellShowsAboutItsCentreAndLayoutsDoNotCountIt) {
  const Ref<Node> row = Make(R"(
    <node size="300 100" scale="2"><Row fit="true"/><node name="first" size="100" scale="0.5"/><node name="next" size="100"/></node>)");
  const Ref<Node> first = row->Child("first");
  first->SetSwell(1.5f, {-50, 50});  // about its top left corner
  Frames(1);
  // The row is 400 wide on the canvas, and first is 100 wide about x = -100. Growing to 150 from
  // its top left corner (-150, 50) puts the lower edge at -100.
  ExpectNear(first->CanvasBounds().min, {-150, -100});
  ExpectNear(first->CanvasBounds().size, {150, 150});
  EXPECT_EQ(first->Scale(), Vec2(0.5f, 0.5f));
  ExpectNear(row->Child("next")->CanvasBounds().min, {0, -100});
  // The layout counts each child as 100 wide, without its scale or swell, and the fit shrinks the
  // row from 300 to 200.
  ExpectNear(row->Size(), {200, 100});
}

TEST_F(SceneTest, HigherOrdersStayOnTop) {
  const Ref<Node> overlay = Make(R"(<node order="5"/>)");
  const Ref<Node> later = Make("<node/>");
  later->MoveToFront();
  EXPECT_GT(overlay->SiblingIndex(), later->SiblingIndex());
}

TEST_F(SceneTest, AnObjectMayDestroyItselfFromAnyOfItsOwnCalls) {
  const int before = Scene::ObjectCount();
  int finished = 0;
  // What runs after the destruction still reads the object: the sanitizers watch that.
  const auto doomed = [&](const std::function<void(Ref<Node>, Action)>& arm) {
    const Ref<Node> node = Make("<node><Witness/><node/></node>");
    // A raw pointer is needed because a Ref is dead after DestroyNow. The later calls on the
    // destroyed node must do nothing harmful, and finished shows that they were all passed.
    arm(node, {node, [raw = node.Get(), &finished] {
                 raw->DestroyNow();
                 raw->SetActive(false);
                 raw->SetParent({});
                 finished += raw->Name() == "node";
               }});
  };
  doomed([](Ref<Node> node, Action end) { node->Get<Witness>()->on_update = end; });
  doomed([](Ref<Node> node, Action end) { Tween::Move(node, {9, 9}, 1).OnUpdate(end); });
  doomed([](Ref<Node> node, Action end) { Tween::Scale(node, 2, 0.1f).OnComplete(end); });
  doomed([](Ref<Node> node, Action end) { node->Get<Witness>()->InvokeRepeating("tick", 0, 0.1f, end); });
  doomed([](Ref<Node> node, Action end) {
    // The action is a parameter, so it is copied into the coroutine's frame. A capture would be
    // left behind in the temporary lambda once that is gone.
    StartRoutine(node, [](Action action) -> Routine {
      co_await NextFrame();
      action();
      co_await NextFrame();
      ADD_FAILURE() << "resumed without its owner";
    }(end));
  });
  RunFor(1);
  // One for each arming: the repeating and per-frame calls must not come a second time.
  EXPECT_EQ(finished, 5);
  EXPECT_EQ(Scene::ObjectCount(), before);
}

TEST_F(SceneTest, FollowingADeadReferenceIsLoggedAndTheFrameGoesOn) {
  const Ref<Node> gone = Make("<node/>");
  gone->DestroyNow();
  Make("<node/>");  // takes the slot that has come free
  bool went_on = false;
  // With no owner the call is made although the node is dead. The reference must not take the new
  // node in the same slot for its own.
  After(0, {kNoOwner, [gone] { gone->SetActive(true); }});
  After(0, {kNoOwner, [&] { went_on = true; }});
  Frames(1);
  EXPECT_EQ(log.ClaimErrors("followed a dead reference"), 1);
  EXPECT_TRUE(went_on);
}

// Being Tracked is what lets a signal drop a counter's listeners when the counter dies.
struct Counter : Tracked {
  void Add(int amount) { total += amount; }
  void AddTwice(int amount) { total += 2 * amount; }
  int total = 0;
};

TEST(SignalTest, ListenersAreComparedByObjectAndMethodAndGoWithTheirOwner) {
  Counter kept;
  auto dropped = std::make_unique<Counter>();
  Signal<int> signal;
  for (Counter* counter : {&kept, &kept, dropped.get()}) signal.Add({counter, &Counter::Add});
  signal.Add({&kept, &Counter::AddTwice});
  dropped.reset();
  signal.Emit(1);
  signal.Remove({&kept, &Counter::AddTwice});
  signal.Emit(10);
  // The doubled Add counts once: 1 + 2 from the first Emit, then 10 once AddTwice is removed. The
  // dropped counter is not called.
  EXPECT_EQ(kept.total, 13);
}

TEST(SignalTest, AListenerMayDestroyItsList) {
  Counter counter;
  auto signal = std::make_unique<Signal<int>>();
  // The list dies during Emit, which must then stop without reading it, so the second listener is
  // not reached.
  signal->Add({kNoOwner, [&](int) { signal.reset(); }});
  signal->Add({&counter, &Counter::Add});
  signal->Emit(1);
  EXPECT_EQ(counter.total, 0);
}

}  // namespace
}  // namespace tumblo
