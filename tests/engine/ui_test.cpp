#include <gmock/gmock.h>

#include "engine/graphics/text.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/list_view.h"
#include "tests/support/engine_test.h"

namespace tumblo {
namespace {

class UiTest : public EngineTest {
 protected:
  // Makes the objects, and notes in `heard` what their buttons and pointer areas are told.
  Ref<Node> MakeAndListen(const std::string& objects) {
    const Ref<Node> root = Make(objects);
    const auto note = [this](const Component& on, const char* what) {
      return [this, line = what + on.Object().Name()](auto...) { heard += (heard.empty() ? "" : " ") + line; };
    };
    for (const auto& button : root->GetAll<Button>()) button->clicked.Add({kNoOwner, note(*button, "click:")});
    for (const auto& area : root->GetAll<PointerArea>()) {
      area->entered.Add({kNoOwner, note(*area, "enter:")});
      area->pressed.Add({kNoOwner, note(*area, "down:")});
      area->released.Add({kNoOwner, note(*area, "up:")});
    }
    Frames(1);
    return root;
  }

  // All within one frame.
  std::string Stroke(Vec2 from, Vec2 to) {
    Input::PressPointer(from);
    Input::ReleasePointer(to);
    Frames(1);
    return std::exchange(heard, {});
  }
  std::string Tap(Vec2 point) { return Stroke(point, point); }

  // Leaves the pointer down.
  void Drag(Vec2 from, Vec2 to) {
    Input::PressPointer(from);
    for (int frame = 1; frame <= 10; ++frame) {
      Input::MovePointer(Lerp(from, to, frame / 10.f));
      Frames(1);
    }
  }
  void Release() {
    Input::ReleasePointer(Input::PointerPosition());
    Frames(1);
  }

  std::string heard;
};

TEST_F(UiTest, ATapGoesToTheTopmostThingThatStopsIt) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(<button name="over" size="100"/>)", "click:over"},
      {R"(<image color="red" size="100"/>)", "click:under"},
      {R"(<image color="red" size="100" blocks="true"/>)", ""},
      {R"(<button name="over" size="10" pos="300 0"><image size="900" blocks="true"/></button>)", "click:over"},
      {R"(<button name="over" size="100" active="false"/>)", "click:under"},
      {R"(<button name="over" size="100" scale="0"/>)", "click:under"},
      {R"(<button name="over" size="400 20" pos="0 150" rotation="90"/>)", "click:over"},
      {R"(<node holder="true"><button name="over" size="100"/></node>)", "click:under"},
      {R"(<node size="50" pos="99 0" clip="true"><button name="over" size="900"/></node>)", "click:under"},
      {R"(<node name="over" size="100" pos="45 45"><PointerArea round="true"/></node>)", "click:under"},
  };
  for (const auto& [over, expected] : cases) {
    const Ref<Node> root = MakeAndListen(R"(<node><button name="under" size="200"/>)" + over + "</node>");
    EXPECT_EQ(Tap({0, 0}), expected) << over;
    root->DestroyNow();
  }
}

TEST_F(UiTest, AButtonClicksOnlyWhenEnabledAndReleasedOverItself) {
  const Ref<Node> root = MakeAndListen(R"(<button name="mask" stretch="0"><button name="ok" size="200"/></button>)");
  EXPECT_EQ(Stroke({0, 0}, {80, 0}), "click:ok");
  EXPECT_EQ(Stroke({0, 0}, {300, 0}), "");
  root->Child<Button>("ok")->SetEnabled(false);
  EXPECT_EQ(Tap({0, 0}), "");
}

TEST_F(UiTest, AFastDragEntersEverythingOnItsWay) {
  MakeAndListen(R"(<node><repeat each="a b c" var="id">
                     <node name="${id}" size="60" pos="${i * 200} 0"><PointerArea/></node>
                   </repeat></node>)");
  Input::MovePointer({200, 0});
  EXPECT_EQ(Stroke({0, 0}, {500, 0}), "enter:a down:a enter:b enter:c up:a");
}

TEST_F(UiTest, AHandlerMayDestroyEverythingInTheMiddleOfAnEvent) {
  for (const auto signal :
       {&PointerArea::entered, &PointerArea::pressed, &PointerArea::dragged, &PointerArea::released}) {
    const Ref<Node> root = MakeAndListen(R"(<scroll size="600"><node name="Content" size="600 2000">
                                              <node name="x" stretch="0"><PointerArea/><Button/></node></node></scroll>)");
    (*root->Child<PointerArea>("x").*signal).Add({root, [root](Vec2) { root->DestroyNow(); }});
    Drag({0, 0}, {0, 100});
    Release();
    EXPECT_FALSE(root);
    EXPECT_THAT(heard, testing::Not(testing::HasSubstr("click")));
  }
}

TEST_F(UiTest, TheBriefestBackKeyLastsOneFrame) {
  Input::SetBackKey(true);
  Input::SetBackKey(false);
  Frames(1);
  EXPECT_TRUE(Input::IsBackHeld() && Input::WasBackPressed());
  Frames(1);
  EXPECT_FALSE(Input::IsBackHeld() || Input::WasBackPressed());
}

TEST_F(UiTest, AFieldTakesWholeCharactersWhileItHasTheKeyboard) {
  const Ref<Node> root =
      Make(R"(<field size="600 100" limit="12"><text name="Text"/><text name="Placeholder"/></field>)");
  const Ref<InputField> field = root->Get<InputField>();
  field->ended.Add({kNoOwner, [this](const std::string& text) { heard += text; }});

  Input::TypeText("unheard");
  Tap({0, 0});
  EXPECT_TRUE(root->Child("Placeholder")->IsActive());
  Input::TypeText("<size=9>\t\xFFé词词词too long");
  Input::Backspace();
  Frames(1);
  EXPECT_EQ(root->Child<Text>("Text")->ShownText(), "<size=9>é词词");
  EXPECT_FALSE(root->Child("Placeholder")->IsActive());
  EXPECT_EQ(Tap({0, 500}), "<size=9>é词词");

  Tap({0, 0});
  root->SetActive(false);
  EXPECT_FALSE(InputField::Focused());
}

TEST_F(UiTest, AScrollViewTakesADragFromItsButtonsGlidesAndSpringsBack) {
  const Ref<Node> root = MakeAndListen(R"(<scroll size="600"><node name="Content" size="600 3000">
                                            <button name="row" stretch="0"/></node></scroll>)");
  const Ref<ScrollView> view = root->Get<ScrollView>();
  const auto scrolled = [&] { return view->Content()->CanvasBounds().Max().y - 300; };
  EXPECT_EQ(scrolled(), 0);
  EXPECT_EQ(Stroke({0, 0}, {0, 10}), "click:row");

  Drag({0, 0}, {0, 250});
  EXPECT_NEAR(scrolled(), 250, 1);
  Release();
  EXPECT_EQ(Tap({0, 0}), "") << "neither the drag nor the tap that stops the glide is a click";
  RunFor(1);
  EXPECT_NEAR(scrolled(), 275, 15);

  Drag({0, 0}, {0, 250});
  Release();
  RunFor(3);
  EXPECT_GT(scrolled(), 900);

  view->SetNormalizedPosition({0, 1});
  Drag({0, 0}, {0, -280});
  EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-200)));
  Release();
  RunFor(2);
  EXPECT_NEAR(scrolled(), 0, 0.01);

  Input::TurnWheel(-100);
  RunFor(1);
  EXPECT_NEAR(view->NormalizedPosition().y, 0, 0.001);
}

TEST_F(UiTest, CodeMayPlaceTheContentOfAScrollView) {
  const Ref<Node> root = Make(R"(<scroll size="600" direction="horizontal"><node name="Content"><Row fit="true"/>
                                   <repeat count="4"><node size="400"/></repeat></node></scroll>)");
  const Ref<ScrollView> view = root->Get<ScrollView>();
  view->SetNormalizedPosition({0.5, 0});
  Frames(2);
  EXPECT_NEAR(view->Content()->CanvasBounds().min.x, -800, 0.01);

  view->SetEnabled(false);
  view->Content()->SetX(5000);
  Drag({0, 0}, {200, 0});
  EXPECT_EQ(view->Content()->Position().x, 5000);
}

TEST_F(UiTest, ALongListKeepsOnlyTheRowsInView) {
  const Ref<Node> root = Make(R"(<list size="600 1000" spacing="10" padding="20 30">
                                   <templates><text name="row" size="600 90" blocks="true"/></templates></list>)");
  const Ref<ListView> list = root->Get<ListView>();
  int binds = 0;
  list->Init("row", {list, [&](Node& row, int index) { ++binds, row.Get<Text>()->SetNumber(index); }});
  const auto row_at = [&](float y) {
    const Ref<Text> text = Input::HitTest({0, y})->Get<Text>();
    return text ? text->GetText() : "none";
  };

  list->SetCount(10000);
  EXPECT_EQ(row_at(490), "none");
  EXPECT_EQ(row_at(470), "0");
  EXPECT_EQ(row_at(-490), "9");

  binds = 0;
  Drag({0, 0}, {0, 250});
  EXPECT_EQ(row_at(490), "2");
  EXPECT_EQ(binds, 2);
  Release();

  list->SetNormalizedPosition({0, 0});
  Frames(1);
  EXPECT_EQ(row_at(-460), "9999");
  EXPECT_LE(list->Content()->ChildCount(), 12);

  list->SetCount(2);
  Frames(1);
  EXPECT_EQ(row_at(370), "1");
  EXPECT_EQ(row_at(270), "none");
}

TEST_F(UiTest, NestedLayoutsAndGrowingTextsSettleInOneFrame) {
  const Ref<Node> root = Make(R"(
      <node size="500 0" pivot="top-left"><Column fit="true" spacing="10" padding="20" align="top"/>
        <text name="words" stretch-x="20 20" font-size="100" overflow="grow" text="two\nlines"/>
        <node size="999" active="false"/>
        <node name="row"><Row fit="true" spacing="10" align="left"/><node size="100"/><node name="small" size="50"/></node>
        <node name="grid"><Grid columns="2" cell="100 60" spacing="10 20" fit="true"/>
          <node/><node/><node name="third" pivot="top-right"/>
        </node>
      </node>)");
  Frames(1);
  const std::pair<const char*, Rect> places[] = {{"words", {{20, -255}, {460, 235}}},
                                                 {"row", {{170, -365}, {160, 100}}},
                                                 {"small", {{280, -340}, {50, 50}}},
                                                 {"grid", {{145, -515}, {210, 140}}},
                                                 {"third", {{145, -515}, {100, 60}}}};
  for (const auto& [name, place] : places) {
    const Rect bounds = root->Child(name)->CanvasBounds();
    EXPECT_LT((bounds.min - place.min).Length() + (bounds.size - place.size).Length(), 0.01) << name;
  }
  EXPECT_NEAR(root->Size().y, 535, 0.01);
}

}  // namespace
}  // namespace tumblo
