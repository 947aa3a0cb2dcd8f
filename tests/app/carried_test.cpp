// The loaders, scaffolds and panels that start-up never reaches.
#include <gmock/gmock.h>

#include <atomic>

#include "engine/io/files.h"
#include "framework/carried/ab_loader.h"
#include "framework/carried/android_util.h"
#include "framework/screens/loading.h"
#include "framework/screens/loads.h"
#include "online/carried/ads/facebook_banner_ads.h"
#include "online/carried/ads/mopub_video_ads.h"
#include "online/carried/scaffolds/debug_panels.h"
#include "online/carried/scaffolds/do_test.h"
#include "online/carried/scaffolds/get_gps.h"
#include "protocol/events.h"
#include "tests/support/board_test.h"
#include "tests/support/http_listener.h"
#include "tests/support/online_test.h"
#include "tests/support/stand_ins.h"
#include "wordgame/carried/generator.h"

namespace tumblo {
namespace {

using testing::ElementsAre;

// Puts a bare stage node over an entered board and runs a small web server for the downloads.
// Tests add the components they need to the stage, and flip failing to make every request go
// wrong.
class CarriedTest : public OnlineTest {
 protected:
  void SetUp() override {
    EnterBoard(*this);
    stage = Node::Create("stage");
    stage->SetOrder(100);
  }

  // The earlier panel is destroyed at once, so that taps which go by a node's name cannot land on
  // it. Only the newest panel is there at any time.
  Ref<Node> ShowPanel(const std::string& name) {
    if (panel) panel->DestroyNow();
    panel = Template::Load("Debug/" + name).Instantiate(stage);
    // Past the panel's scaling in, so that its picture shows it at rest.
    driver.Wait(0.4);
    return panel;
  }

  // Atomic, because the server's handler reads it on another thread while the test changes it.
  std::atomic<bool> failing = false;
  // The bundle holds one template, whose root is the node that tests look for. The name with a
  // space is there to show that addresses are escaped.
  const TextMap<std::string> files{
      {"/ui.bundle", AssetBundle::Pack({{"Login.xml", R"(<template><node name="FromBundle"/></template>)"}})},
      {"/a b.txt", "text"},
      {"/icon.png", Files::ReadAsset("Pictures/icons/token.png").value()},
      {"/location/ip", R"({"address":"NO|Oslo","content":{"address_detail":{"city":"Oslo"}},"status":0})"}};
  // Declared after failing and files, which its handler reads, so that it is destroyed before
  // them. An unknown path is answered like a failure, with a body that must never turn up as
  // content.
  HttpListener host{[this](httplib::Server& server) {
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      const bool found = !failing && files.contains(request.path);
      response.status = found ? 200 : 500;
      response.body = found ? files.at(request.path) : "trouble";
    });
  }};
  Ref<Node> stage;
  Ref<Node> panel;
};

TEST_F(CarriedTest, ABundleIsDownloadedStoredAndOpenedAndFailuresSpoilNothing) {
  stage->Add<ABLoader>();
  const Ref<Generator> generator = stage->Add<Generator>();
  const ABLoader::BundleReady open{generator, &Generator::loadOver};
  std::vector<int> results;
  const ABLoader::Written note{kNoOwner, [&](int result) { results.push_back(result); }};

  // Nothing has been stored yet, so this must add no child to the stage.
  ABLoader::LoadFromPersistantDataPathAsync("ui.bundle", open);
  for (const char* name : {"ui.bundle", "../escape", "missing"})
    ABLoader::LoadWWWAssetsBundle(host.Url(""), name, note);
  driver.Wait(0.2);
  EXPECT_EQ(stage->ChildCount(), 0);

  failing = true;
  ABLoader::LoadWWWAssetsBundle(host.Url(""), "ui.bundle", note);
  driver.Wait(0.2);
  // The 1 is the first download. The zeros are the name that leads out of the folder, the file
  // that the server lacks, and the repeat while the server fails.
  EXPECT_THAT(results, ElementsAre(1, 0, 0, 0));

  // The failed repeat must have left the stored bundle whole: it opens twice, and each opening
  // adds one child.
  for (int i = 0; i < 2; ++i) ABLoader::LoadFromPersistantDataPathAsync("ui.bundle", open);
  driver.Wait(0.2);
  EXPECT_EQ(stage->ChildCount(), 2);
  EXPECT_TRUE(stage->Find("FromBundle"));
}

TEST_F(CarriedTest, AFailedConfigurationIsNotKept) {
  stage->Add<ABLoader>();
  std::vector<std::string> texts;
  // The first request fails and delivers nothing. The second fetches the text. The third gets it
  // although the server fails again, so it comes from what was kept: two texts from three
  // requests.
  for (const bool fails : {true, false, true}) {
    failing = fails;
    ABLoader::LoadWWWConfig("a b.txt", host.Url(""),
                            {kNoOwner, [&](const std::string& text) { texts.push_back(text); }});
    driver.Wait(0.1);
  }
  EXPECT_THAT(texts, ElementsAre("text", "text"));
}

TEST_F(CarriedTest, FilesAreWrittenInsideTheirFolderAndNeverPastTheirBytes) {
  const std::filesystem::path inner = folder.Path() / "inner";
  std::filesystem::create_directory(inner);
  // The size given is larger than the text, and just the three bytes there are may be written.
  ABLoader::CreateModelFile(inner, "one", "abc", 99, {});
  // The file exists by now, and this writer leaves an existing one alone.
  Generator::CreateModelFile(inner, "one", "kept as it was", 4);
  Generator::CreateModelFile(inner, "two", "abc", 2);
  // This name and the absolute one below would both end up as "out" beside the inner folder.
  // Joining a path with an absolute one drops the first part, so checking for dots alone would not
  // do.
  ABLoader::CreateModelFile(inner, "../out", "abc", 3, {});
  Generator::CreateModelFile(inner, (folder.Path() / "out").string(), "abc", 3);
  EXPECT_EQ(Files::Read(inner / "one"), "abc");
  EXPECT_EQ(Files::Read(inner / "two"), "ab");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out"));
}

TEST_F(CarriedTest, TheScaffoldsDeliverWhatTheyFetchAndNothingWhenThatFails) {
  const Ref<GetGPS> gps = stage->Add<GetGPS>();
  const Ref<DoTest> scaffold = stage->Add<DoTest>();
  const Ref<Generator> generator = stage->Add<Generator>();
  const Ref<Image> icon = stage->Add<Image>();
  stage->Add<ABLoader>();
  GameConfig::settings.location.base_url = host.Url("");
  GameConfig::settings.developer = {.picture_url = host.Url("/icon.png"), .json_url = host.Url("/location/ip")};

  // Failure comes first, while the city still has its starting value and the icon has no picture.
  // After a success, neither would show that a failure delivers nothing.
  for (const bool works : {false, true}) {
    failing = !works;
    int pictures = 0;
    std::optional<bool> got;
    const Callback<Sprite> count{kNoOwner, [&](Sprite) { ++pictures; }};
    gps->ToGetLocationData();
    scaffold->GetIconImage(icon);
    scaffold->Get(host.Url("/icon.png"), {kNoOwner, [&](bool success, const std::string&) { got = success; }});
    ABLoader::SetWWWImage(host.Url("/icon.png"), count);
    StartRoutine(generator, generator->LoadImageWWWCoroutine(host.Url("/icon.png"), count));
    StartRoutine(generator, generator->LoadJson());
    driver.Wait(0.2);
    EXPECT_EQ(GetGPS::TheCurrentCity, works ? "Oslo" : "CN");
    EXPECT_EQ(bool(icon->GetSprite()), works);
    // An optional without a value equals neither true nor false, so this also demands that the
    // callback is called on failure.
    EXPECT_EQ(got, works);
    // The two that share the counting callback: SetWWWImage and the generator's routine.
    EXPECT_EQ(pictures, works ? 2 : 0);
    EXPECT_EQ(log.Count("NO|Oslo"), works ? 2 : 0);
  }
  // Parts compare as numbers: 10 is above 9, though as text it would sort below. A part that is no
  // number does not spoil an otherwise sufficient version.
  EXPECT_TRUE(DoTest::AppVersionCanGame("1.2.10", "1.2.9") && DoTest::AppVersionCanGame("1.2.x", "1.2"));
  EXPECT_FALSE(DoTest::AppVersionCanGame("1.2", "1.3"));
}

TEST_F(CarriedTest, ThePictureRoutineLogsWhatItGot) {
  const Ref<Generator> generator = stage->Add<Generator>();
  for (const bool works : {false, true}) {
    failing = !works;
    // No callback is given, so the routine has to manage without one.
    StartRoutine(generator, generator->LoadImageWWWCoroutine(host.Url("/icon.png"), {}));
    driver.Wait(0.2);
  }
  // Both runs log their start, then one logs the error and the other its end.
  EXPECT_EQ(log.Count("开始加载："), 2);
  EXPECT_EQ(log.Count("HTTP 500"), 1);
  EXPECT_EQ(log.Count("加载完毕："), 1);
}

TEST_F(CarriedTest, OnlyASuccessfulLoginSendsTheTestBatchAndItsTokenIsNotLogged) {
  const Ref<Generator> generator = stage->Add<Generator>();
  // A failed request, an answer with an error code, and a real login: only the last may send the
  // batch.
  generator->HttpLoginCallBack(false, "Timeout");
  generator->HttpLoginCallBack(true, R"({"code":1})");
  generator->HttpLoginCallBack(true, R"({"code":0,"data":{"uid":7,"accessToken":"hush-hush"}})");
  driver.Wait(0.2);
  std::vector<std::string> batches = traffic.Bodies("/event/report");
  // Other events are reported to the same address, so only batches with the test's event are kept.
  std::erase_if(batches, [](const std::string& body) { return body.find("quenlo_Test_9") == std::string::npos; });
  // Asserted, because the next line reads the first element. The uid there has to be the one from
  // the login's answer.
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(FromJson<EventBody>(batches[0]).value().commonParam.uid, 7);
  EXPECT_EQ(log.Count("hush-hush"), 0);
}

TEST_F(CarriedTest, TheVideoPanelDrivesTheUnusedWrapper) {
  AdsUI ui;
  ui.InitUI(ShowPanel("AdsUI"));
  MopubVideoAds& mopub = MopubVideoAds::GetInstance();
  mopub.MopubInitOK();
  // The panel and the wrapper know nothing of each other. The test joins them: the wrapper's
  // messages go to the panel's text, and the panel's buttons call the wrapper.
  mopub.on_debug_text = {&ui, [&](const std::string& line) { ui.SetDebugLog(line); }};
  ui.OnLoadVideo = {&ui, [&] { mopub.MopubLoadVideo("unit"); }};
  ui.OnPlayVideo = {&mopub, &MopubVideoAds::MopubShowVideo};
  Play("tap LoadVideo\nwait 1\nexpect Debug RewardedVideo Loaded Success!!!\ntap PlayVideo");
  // The closing message comes only after the video has been watched, so this stands between the
  // two scripts.
  WatchVideo(app);
  Play("expect Debug RewardedVideo Closed!!!");
  Picture("carried_ads_panel");
}

TEST_F(CarriedTest, TheOtherPanelsAnswerTheirButtons) {
  // Each handler appends its own letter, so "abcd" at the end proves that every button reached its
  // own handler, once and in order.
  std::string taps;
  const auto note = [&](char mark) { return Action(kNoOwner, [&taps, mark] { taps += mark; }); };
  SocialUI social;
  social.InitUI(ShowPanel("SocialUI"));
  social.OnLogin = note('a');
  social.OnLogEvent = note('b');
  Play("tap SocialUI/Login\ntap LogEvent");
  Picture("carried_social_panel");
  Play("tap SocialUI/close");
  EXPECT_FALSE(panel->IsActive());
  AnalyticsUI analytics;
  analytics.InitUI(ShowPanel("AnalyticsUI"));
  analytics.OnSubscribe = note('c');
  analytics.OnUnSubscribe = note('d');
  Play("tap Subscribe\ntap UnSubscribe");
  Picture("carried_analytics_panel");
  EXPECT_EQ(taps, "abcd");

  const Ref<AdsCheck> check = ShowPanel("AdsCheck")->Get<AdsCheck>();
  check->SetDebugLog("5 placements");
  check->LoadConfigResult(true);
  Play("expect DebugLog 5 placements\ntap ShowBtn");
  Picture("carried_placements_panel");

  // Set before the panel appears, and looked for in the log afterwards, to show that the unit
  // comes from the settings.
  GameConfig::settings.ads.admob_test_unit = "test-unit";
  ShowPanel("AdmobTestPanel");
  Picture("carried_test_ad_panel");
  Play("tap Btn_Init\ntap Btn_Load\nwait 1\ntap Btn_Show");
  WatchVideo(app);
  EXPECT_EQ(log.Count("admob test: rewarded test-unit"), 1);
  Play("tap AdmobTestPanel/close");
  EXPECT_FALSE(panel->IsActive());
}

TEST_F(CarriedTest, ABannerShowsOnlyOnceLoadedAndGoesWithItsWrapper) {
  FacebookBannerAds banner;
  std::string failure;
  banner.ShowFailed = {kNoOwner, [&](AdsPlatform, std::string text, AdSDK&) { failure = text; }};
  banner.LoadAds("spot");
  // Shown straight after the request, before loading can finish, so it has to fail, with the
  // placement's name in front of the error. After the wait, the same call succeeds.
  banner.ShowAds("spot");
  EXPECT_EQ(failure, "spoterror:NoLoaded");
  driver.Wait(1);
  banner.ShowAds("spot");
  Play("until SampleBanner");
  Picture("carried_banner");
  banner.Dispose();
  driver.Wait(0.1);
  EXPECT_FALSE(IsShown("SampleBanner"));
}

TEST_F(CarriedTest, TheActivityIsCalledAndHeard) {
  const Ref<AndroidUtil> util = stage->Add<AndroidUtil>();
  std::string heard;
  util->on_login = {util, [&](const std::string& text) { heard = text; }};
  // The platform finds its target by the name of the node, so the component has to sit on the
  // stage.
  app.Platform().android.CallApp("stage", "WeChatLoginCallBack", "hush-hush");
  // There is no invitation address yet, so this one must send nothing. The same call after the
  // address is set makes the single WeChatShare expected below.
  util->SharePlay("12", "four rounds", 0);
  GameConfig::settings.developer.invitation_url = "https://invite.example";
  util->SharePlay("12", "four rounds", 0);
  util->ShareImage(Rect{{0, 0}, {8, 8}});
  driver.Wait(0.1);
  EXPECT_EQ(heard, "hush-hush");
  // What the login hands over reaches the handler but must stay out of the log.
  EXPECT_EQ(log.Count("hush-hush"), 0);
  EXPECT_EQ(app.Platform().android.Calls("WeChatShare").size(), 1u);
  EXPECT_EQ(app.Platform().android.Calls("WeChatShareImage").size(), 1u);
}

// Nothing on the way of play opens these two, so here they are for the gallery, over the board.
TEST_F(CarriedTest, TheSpinnerAndTheProgressBarShowOverTheBoard) {
  Loads::getInstance()->SetLoadingMsg("Connecting to the server");
  Play("expect Loads/msginfo Connecting to the server");
  Picture("carried_spinner");
  Loads::getInstance()->Close();

  const Ref<Loading> loading = ShowScreen<Loading>("Common");
  // The target is set before the start, and the script then waits for the bar to get there: 0.37
  // reads as 37%.
  loading->SetTarget(0.37f);
  loading->StartLoaing();
  Play("wait 3\nexpect Loading/process 37%");
  Picture("carried_progress");
}

}  // namespace
}  // namespace tumblo
