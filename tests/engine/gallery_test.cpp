/*
 * Draws one scene from gallery.xml at several window sizes, works its list and its input field,
 * and limits the number of draw calls. The picture of each size is also written out to be looked
 * at.
 */
#include "engine/graphics/text.h"
#include "engine/io/files.h"
#include "engine/ui/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/list_view.h"
#include "tests/support/engine_test.h"

namespace tumblo {
namespace {

class GalleryTest : public testing::TestWithParam<PixelSize> {
 protected:
  LogWatch log;
  // Declared before the engine, so that the folder exists when the engine opens it and outlives
  // the engine at the end.
  TemporaryFolder folder;
  Engine engine{{.display = {.size = GetParam(), .headless = true}, .data_folder = folder.Path(), .simulated = true}};
};

TEST_P(GalleryTest, EveryWidgetIsDrawnInAFewCalls) {
  const std::string xml = Files::Read(TUMBLO_SOURCE_DIR "/tests/engine/gallery.xml").value();
  const Ref<Node> gallery = Template::Parse(xml, "gallery.xml").Instantiate();
  const Ref<ListView> list = gallery->GetAll<ListView>().at(0);
  list->Init("row", [](Node& row, int index) { row.Child<Text>("label")->SetText(fmt::format("Row {}", index)); });
  list->SetCount(10000);
  list->SetNormalizedPosition({0, 0.5});

  const Vec2 field = gallery->GetAll<InputField>().at(0)->Object().CanvasPosition();
  // The press and release give the field the focus, without which the typed text would have
  // nowhere to go.
  Input::PressPointer(field);
  Input::ReleasePointer(field);
  Input::TypeText("Ada");
  for (int frame = 0; frame < 22; ++frame) engine.Frame();

  const Bitmap picture = Display::Capture();
  EXPECT_EQ(picture.size, GetParam());
  EXPECT_LE(Display::DrawCalls(), 5);
  const std::string name = fmt::format("gallery/{}x{}.png", picture.size.width, picture.size.height);
  // The size is part of the name, so the runs do not overwrite each other's picture.
  EXPECT_TRUE(Files::Write(Files::AssetFolder() / ".." / name, picture.EncodePng()));
}

INSTANTIATE_TEST_SUITE_P(Windows, GalleryTest,
                         testing::Values(PixelSize{540, 960}, PixelSize{540, 1170}, PixelSize{1080, 1920}));

}  // namespace
}  // namespace tumblo
