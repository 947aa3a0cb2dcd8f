// The timing hub, screens, pools, sounds, buttons, shared animations and texts, in a bare scene.
#include <gmock/gmock.h>

#include "balldrop/ball_drop_game.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/ui/input.h"
#include "framework/config/play_zone.h"
#include "framework/config/shared_config.h"
#include "framework/core/scene_utils.h"
#include "framework/motion/animation_manager.h"
#include "framework/resources/pool_manager.h"
#include "framework/screens/loading.h"
#include "framework/screens/loads.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/lanuage.h"
#include "framework/timing/game_util.h"
#include "platform/desktop/desktop_platform.h"
#include "tests/support/engine_test.h"

namespace tumblo {
namespace {

using testing::ElementsAre;

class Framework : public EngineTest {
 protected:
  Framework() {
    GameConfig::GameEndHeight = 2000;
    Template::Load("Shared/screen_layers").Instantiate();
  }

  Action Note(char letter) {
    return {kNoOwner, [this, letter] { notes += letter; }};
  }

  DesktopPlatform platform{true};
  Ref<Node> hub = Make("<node keep='true'><GameUtil/><Lanuage/><ScreenDriver/></node>");
  std::string notes;
};

TEST_F(Framework, AComponentIsFoundByPathOrByItsObjectsName) {
  const Ref<Node> root = UtilSceneObject::Create("root");
  const Ref<Node> row = UtilSceneObject::Create("row", root);
  const Ref<Text> price = UtilSceneObject::Create("price", row)->Add<Text>();
  const Ref<Text> inner = UtilSceneObject::Create("row", row)->Add<Text>();

  EXPECT_EQ(SceneUtils::GetChild<Text>("row/price", root), price);
  EXPECT_EQ(SceneUtils::GetChild<Text>("price", root), price);
  EXPECT_EQ(SceneUtils::GetChild<Text>("row", root, 1), inner);
  for (const int index : {-1, 0, 2}) EXPECT_FALSE(SceneUtils::GetChild<Text>("row", root, index));
  EXPECT_FALSE(SceneUtils::GetChild<Text>("missing", root));
}

TEST_F(Framework, StepCallbacksRunInOrderWhileTheListChanges) {
  struct Leaver : Tracked {
    void Step() { GameUtil::removeLoop({this, &Leaver::Step}); }
  } leaver;
  const Action late = Note('D');
  GameUtil::registLoop({&leaver, &Leaver::Step});
  GameUtil::registLoop(Note('B'));
  GameUtil::registLoop(Note('C'));
  GameUtil::registLoop({kNoOwner, [late] { GameUtil::registLoop(late); }});
  Frames(2);
  EXPECT_EQ(notes, "CDBCD");
}

TEST_F(Framework, DelaysAndTimersKeepTheirTimes) {
  GameUtil::DelayLoop(0, 1, {}, Note('!'));
  GameUtil::DelayLoop(3, 0.5f, {kNoOwner, [this](int index) { notes += char('0' + index); }}, Note('.'));
  GameUtil::StopDelay(GameUtil::Delay(0.1f, Note('x')));
  EXPECT_EQ(notes, "!");
  RunFor(1.2f);
  EXPECT_EQ(notes, "!01");
  RunFor(0.4f);
  EXPECT_EQ(std::exchange(notes, ""), "!012.");

  GameUtil::RepeatInvoke(0.1f, 1, Note('x'));
  GameUtil::RepeatInvoke(0.1f, 1, Note('r'));
  GameUtil::ResConnActInvoke(0.2f, Note('c'));
  GameUtil::ResConnActInvoke(0.2f, Note('x'));
  RunFor(1.5f);
  GameUtil::CancelRepeatInvoke();
  RunFor(1);
  EXPECT_EQ(notes, "rrcrr");

  hub->DestroyNow();
  EXPECT_FALSE(GameUtil::Delay(0, Note('x')));
}

TEST_F(Framework, TheCaptureIsSavedAndHandedOver) {
  Make("<image stretch='0' color='#FF0000'/>");
  std::string png;
  GameUtil::DoCameraCapture({{10, 10}, {8, 4}}, {kNoOwner, [&](const std::string& bytes) { png = bytes; }});
  Frames(5);
  EXPECT_EQ(Files::Read(folder.Path() / "MyRank.png"), png);
  const Bitmap picture = Bitmap::Decode(png).value();
  EXPECT_EQ(picture.size, (PixelSize{8, 4}));
  EXPECT_THAT(std::span(picture.rgba).first(3), ElementsAre(255, 0, 0));
}

// Borrows the spinner's template.
struct Probe : UIService::UI {
  static inline std::string calls;
  static Ref<Probe> Open() { return UIService::Instance().ShowUI<Probe>("Loads", "Commmon"); }

  void OnCreate() override {
    layer = Layer::ChessPopLayer;
    calls += "create ";
  }
  void OnShow(bool shown) override { calls += shown ? "show " : "hide "; }
  void OnUpdate() override { calls += "update "; }
  void OnClose() override { calls += "close "; }
  void CloseItself() {
    UIService::Instance().Distroy("Loads");
    calls += farewell;
  }

  std::string farewell = "and its own code runs on";
};

TEST_F(Framework, AScreenIsMadeOnceUpdatedWhileShownAndDisposedOnce) {
  const Ref<Probe> probe = Probe::Open();
  EXPECT_EQ(probe->getThis()->Path(), "UIRoot/ChessPopLayer/Loads");
  Frames(1);
  EXPECT_FALSE(HideScreen<Loads>());
  UIService::Instance().HideUI<Probe>("Loads");
  Frames(1);
  EXPECT_EQ(Probe::Open(), probe);
  probe->CloseItself();
  EXPECT_EQ(Probe::calls, "create show update hide show close and its own code runs on");
  EXPECT_FALSE(probe);
  EXPECT_FALSE(Scene::Search("Loads"));
}

TEST_F(Framework, AScreenOfAnotherClassOrWithoutItsObjectIsReplaced) {
  const Ref<Probe> probe = Probe::Open();
  const Ref<Loads> loads = Loads::getInstance();
  EXPECT_FALSE(probe);
  loads->SetLoadingMsg("Connecting");
  EXPECT_EQ(Scene::Child("ChessPopTipLayer/Loads/cir")->Position().x, -350);

  loads->getThis()->DestroyNow();
  Frames(1);
  EXPECT_TRUE(Loads::getInstance()->IsShowing());
}

TEST_F(Framework, TheProgressScreenStopsAtItsTargetAndEndsOnce) {
  const BallDropGame game;
  const Ref<Loading> loading = ShowScreen<Loading>("Common");
  loading->LoadingOverCall = Note('!');
  loading->SetTarget(0.5f);
  loading->StartLoaing();
  RunFor(3);
  EXPECT_EQ(Scene::Child<Text>("process")->GetText(), "50%");
  loading->SetTarget(1);
  RunFor(3);
  EXPECT_EQ(notes, "!");
  EXPECT_FALSE(loading->IsShowing());
}

TEST_F(Framework, ThePoolHandsOutTheLongestFreeItemAndEachOnlyOnce) {
  struct Item : PooledItem {};
  PoolManager& pool = PoolManager::Instance();
  pool.Define<Item>(ItemStyle::Block);
  const auto take = [&] { return pool.GetPrefab<Item>(ItemStyle::Block, "Shared/screen_layers"); };
  const Ref<Item> first = take();
  const Ref<Item> second = take();
  const Ref<Node> object = second->getThis();
  for (const Ref<Item>& item : {second, first, second}) pool.RecoveryPrefab(ItemStyle::Block, item);
  EXPECT_FALSE(object->IsVisible());

  EXPECT_EQ(take()->getThis(), object);
  EXPECT_EQ(take(), first);
  EXPECT_NE(take(), second);
}

TEST_F(Framework, SoundsReuseTheirPlayersAndObeyTheSwitch) {
  Prefs::SetInt("sound", 0);
  SoundManager::inst().Register(hub);
  SoundManager::inst().PlaySound("com", "colpeg");
  EXPECT_EQ(hub->ChildCount(), 0);

  SharedConfig::SOUND_ENABLE = true;
  for (int round = 0; round < 2; ++round) {
    SoundManager::inst().PlaySound("com", "colpeg");
    SoundManager::inst().PlaySound("com", "colpeg");
    RunFor(2);
  }
  EXPECT_EQ(hub->ChildCount(), 2);
}

TEST_F(Framework, AButtonPopsAndReturnsToItsOwnScaleHoweverOftenItIsPressed) {
  SoundManager::inst().Register(hub);
  const Ref<Node> button = Make("<button size='200' scale='0.5'/>");
  const auto tap = [&](Vec2 point) {
    Input::PressPointer(point);
    Input::ReleasePointer(point);
    RunFor(0.15f);
  };
  for (int i = 0; i < 3; ++i) tap({0, 0});
  EXPECT_NEAR(button->CanvasBounds().size.x, 120, 1);
  EXPECT_EQ(button->Scale().x, 0.5f);
  RunFor(0.2f);
  EXPECT_FLOAT_EQ(button->CanvasBounds().size.x, 100);
  EXPECT_TRUE(hub->Find("BtnClick"));

  // One that would be cut by the edges of a list swells the child that it names.
  const Ref<Node> row = Make("<button size='200' pos='400 0' pops='go'><node name='go' size='50'/></button>");
  tap({400, 0});
  EXPECT_GT(row->Child("go")->CanvasBounds().size.x, 55);
  EXPECT_EQ(row->CanvasBounds().size.x, 200);

  // And one may name the place of it that stays where it is.
  const Ref<Node> grows_up = Make("<button size='200' pos='-400 0' pops-from='bottom'/>");
  tap({-400, 0});
  EXPECT_GT(grows_up->CanvasBounds().size.y, 230);
  EXPECT_NEAR(grows_up->CanvasBounds().min.y, -100, 0.01f);
}

TEST_F(Framework, AButtonSwellsOverItsNeighboursButNotOverWhatCoversItsGroup) {
  SoundManager::inst().Register(hub);
  // Two rows of a list, with a pop-up over the list's corner.
  Make(R"(<node>
            <node size="1000" clip="true">
              <node size="800 200" pos="0 100">
                <button color="red" size="200" pos="-100 0"/>
                <button color="blue" size="200" pos="100 0"/>
              </node>
              <node size="800 200" pos="0 -100"><image color="blue" size="800 200"/></node>
            </node>
            <image color="#00FF00" size="60" pos="-200 100"/>
          </node>)");
  const auto colour_at = [](Vec2 point) {
    const Bitmap frame = Display::Capture();
    const Vec2 pixel = Display::CanvasToPixels(point);
    const std::uint8_t* rgba = frame.At(int(pixel.x), frame.size.height - 1 - int(pixel.y));
    return Color::Bytes(rgba[0], rgba[1], rgba[2]);
  };
  Input::PressPointer({-100, 100});
  Input::ReleasePointer({-100, 100});
  RunFor(0.15f);
  // The swollen red reaches 19 units past its neighbour's edge and its row's.
  EXPECT_EQ(colour_at({10, 100}), kRed);
  EXPECT_EQ(colour_at({-100, -10}), kRed);
  EXPECT_EQ(colour_at({-200, 100}), Color::Bytes(0, 255, 0));

  RunFor(0.2f);
  EXPECT_EQ(colour_at({10, 100}), Color::Bytes(0, 0, 255));
  EXPECT_EQ(colour_at({-100, -10}), Color::Bytes(0, 0, 255));
}

TEST_F(Framework, AButtonNearAnEdgeSwellsAwayFromItAndComesBackToRestWhereItWas) {
  SoundManager::inst().Register(hub);
  const std::string cases[] = {
      // At the screen's bottom left corner, as a tab of a tab bar.
      R"(<node stretch="0"><button name="b" color="red" size="280 208" anchor="bottom-left" pos="150 110"/></node>)",
      // Near a list's edge, with a pivot of its own.
      R"(<node size="600" clip="true"><button name="b" color="red" size="200" pivot="0.2 0.7" pos="130 -150"/></node>)",
  };
  for (const std::string& objects : cases) {
    SCOPED_TRACE(objects);
    const Ref<Node> made = Make(objects);
    const Ref<Node> button = made->Child("b");
    const Rect resting = button->CanvasBounds();
    const Rect area = button->VisibleArea();
    const auto press = [&] {
      Input::PressPointer(button->CanvasBounds().Centre());
      Input::ReleasePointer(button->CanvasBounds().Centre());
    };
    float widest = 0;
    for (int frame = 0; frame < 30; ++frame) {
      if (frame == 0 || frame == 6) press();
      Frames(1);
      const Rect bounds = button->CanvasBounds();
      widest = std::max(widest, bounds.size.x / button->Size().x);
      EXPECT_GE(bounds.min.x, area.min.x - 0.01f) << frame;
      EXPECT_GE(bounds.min.y, area.min.y - 0.01f) << frame;
      EXPECT_LE(bounds.Max().x, area.Max().x + 0.01f) << frame;
      EXPECT_LE(bounds.Max().y, area.Max().y + 0.01f) << frame;
    }
    EXPECT_GT(widest, 1.19f);
    EXPECT_EQ(button->CanvasBounds().min, resting.min);
    EXPECT_EQ(button->CanvasBounds().size, resting.size);
    made->DestroyNow();
  }
}

TEST_F(Framework, ShakesAndFillsEndWhereTheyShould) {
  const Ref<Node> cell = Make("<node pos='30 40'><node name='Red'/><text name='Character'/></node>");
  const Ref<Node> doomed = Make("<node/>");
  AnimationManager::DoCyclicSlosh_X({cell, doomed}, 3);
  AnimationManager::DoFillBlock({{cell->Child<Text>("Character"), cell->Child("Red")}, {}}, "AT");
  doomed->Destroy();
  cell->SetX(50);  // before its turn: it shakes about where it stands then
  RunFor(0.9f);
  EXPECT_LT(cell->Position().x, 50);
  RunFor(0.3f);
  EXPECT_EQ(cell->Position(), Vec2(50, 40));
  EXPECT_EQ(cell->Child<Text>("Character")->GetText(), "A");
  EXPECT_EQ(cell->Child("Red")->Scale().x, 1);
}

TEST_F(Framework, TextsComeFromTheDevicesLanguageButOnlyForEnglishKeys) {
  EXPECT_EQ(Lanuage::getValue("Fruit_ConvertFailure", 3), "Just 3 more to collect!");

  platform.device.facts.language = "German";
  ASSERT_TRUE(Files::Write(folder.Path() / "string_english.json", R"({"a":"one","b":2})"));
  ASSERT_TRUE(Files::Write(folder.Path() / "string_german.json", R"({"a":"eins","c":"drei"})"));
  Lanuage::instance->init();
  EXPECT_EQ(Lanuage::getValue("a") + Lanuage::getValue("b") + Lanuage::getValue("c"), "eins2");
  EXPECT_EQ(log.ClaimErrors("KEY: c"), 1);
}

}  // namespace
}  // namespace tumblo
