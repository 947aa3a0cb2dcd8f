/*
 * Checks that template text becomes the right objects and that faulty text is refused with a
 * useful message. The first test combines the template features in one tree and reads the results
 * off the nodes. The second feeds in one mistake at a time and expects a TemplateError, with no
 * objects left over.
 */
#include <gmock/gmock.h>

#include "tests/support/engine_test.h"

namespace tumblo {
namespace {

using TemplateTest = EngineTest;

TEST_F(TemplateTest, VariablesStylesIncludesAndRepeatsCombine) {
  const Ref<Node> root = Make(R"xml(
    <let name="gap-size" value="10"/>
    <style name="small" size="${side}" tag="styled"/>
    <define name="cell">
      <param name="side" default="5"/>
      <node style="small" pos="${(i + 1) * gap-size - 1} ${floor(i / 2)}"/>
    </define>
    <node>
      <repeat count="3"><include src="#cell" name="cell${i}"/></repeat>
      <repeat each="wide plain">
        <if test="${word}" is-not="plain">
          <include src="#cell" name="${word}" side="70" tag="own"><node name="inside"/></include>
        </if>
      </repeat>
      <templates><node name="spare" size="${gap-size}"/></templates>
    </node>)xml");
  // Three cells and wide: the word plain is filtered out, and what stands under templates is not a
  // child.
  ASSERT_EQ(root->ChildCount(), 4);
  // For i = 2, x is (2 + 1) * 10 - 1 = 29 and y is floor(2 / 2) = 1. The hyphen in gap-size
  // belongs to the name, while the spaced one subtracts.
  EXPECT_EQ(root->Child("cell2")->Position(), Vec2(29, 1));
  EXPECT_EQ(root->Child("cell2")->Size(), Vec2(5, 5));
  EXPECT_EQ(root->Child("cell2")->Tag(), "styled");
  // The style's ${side} takes the value of each include, here 70 instead of the default 5. An
  // attribute on the include wins over the style's.
  EXPECT_EQ(root->Child("wide")->Size(), Vec2(70, 70));
  EXPECT_EQ(root->Child("wide")->Tag(), "own");
  EXPECT_TRUE(root->Find("wide/inside"));
  EXPECT_EQ(root->FindTemplate("spare").Instantiate(root)->Size(), Vec2(10, 10));
}

TEST_F(TemplateTest, AMistakeNamesItsFileAndLineAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> kMistakes[] = {
      {"<node", "rror parsing"},
      {"<knob/>", "no kind of object"},
      {"<Knob/>", "no kind of component"},
      {R"(<node colour="red"/>)", "means nothing"},
      {R"(<node pos="1 two"/>)", "not made of numbers"},
      {R"(<node anchor="middle"/>)", "none of the words"},
      {R"(<node style="missing"/>)", "no style missing"},
      {R"(<node name="${missing}"/>)", "neither a variable"},
      {R"(<node size="${1 / 0}"/>)", "neither a variable"},
      {R"(<include src="Shared/missing"/>)", "there is no Shared/missing"},
      {R"(<define name="x"><include src="#x"/></define><include src="#x"/>)", "includes itself"},
      {R"(<Animation><move seconds="1" ease="Wobble"/></Animation>)", "is no ease"},
      {R"(<Animation><move seconds="1" too="1"/></Animation>)", "means nothing"},
  };
  const int before = Scene::ObjectCount();
  for (const auto& [xml, complaint] : kMistakes) {
    const std::string text = fmt::format("<node>\n{}</node>", xml);
    EXPECT_THAT([&] { Make(text); }, testing::ThrowsMessage<TemplateError>(testing::AllOf(
                                         testing::StartsWith("test:2: "), testing::HasSubstr(complaint))));
  }
  // Destruction may wait for a frame, so one is run before the count.
  Frames(1);
  EXPECT_EQ(Scene::ObjectCount(), before);
}

}  // namespace
}  // namespace tumblo
