/*
 * Tests the desktop's versions of the phone services: browser, device facts, late answers, sample
 * videos, toasts and sharing. The Bystander plays the game and notes focus changes, back presses
 * and the answers it is given, all in one list, so the order of events can be compared. Answers
 * are delivered while frames run, which is why tests advance the engine before they look. Scripts
 * decide how a service fails or how late it replies.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/graphics/text.h"
#include "engine/io/files.h"
#include "tests/support/engine_test.h"
#include "tests/support/stand_ins.h"

namespace tumblo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes what a game would notice of another app in front of it.
class Bystander : public Component {
 public:
  std::vector<std::string> noticed;

 private:
  void OnFocus(bool focused) override { noticed.emplace_back(focused ? "focus" : "no focus"); }
  void OnUpdate() override {
    if (Input::IsBackHeld() || Input::WasBackPressed()) noticed.emplace_back("back");
  }
};

class PlatformTest : public EngineTest {
 protected:
  // Makes an answer for any argument types that ignores them and notes one word. The word is
  // captured by copy, since the answer comes long after this call has returned.
  template <class... Args>
  Answer<Args...> Note(std::string what) {
    return {game, [this, what](const Args&...) { game->noticed.push_back(what); }};
  }

  void ShowVideo() {
    platform.mopub.Subscribe({.rewarded = Note<std::string>("rewarded"), .closed = Note<std::string>("closed")});
    platform.mopub.Load("unit");
    Frames(3);
    platform.mopub.Show("unit");
  }

  // Ten frames are far more than a tap, so a press that is handled anew in each frame would show
  // up as several.
  void HoldBackKey() {
    Input::SetBackKey(true);
    Frames(10);
    Input::SetBackKey(false);
    Frames(2);
  }

  DesktopPlatform platform{true};
  Ref<Bystander> game = Node::Create("game")->Add<Bystander>();
};

TEST_F(PlatformTest, BrowserOpensOnlyWebStoreAndMailAddresses) {
  // Other schemes, an option, an empty text, a leading space and a line break are refused. A
  // scheme in capitals passes, and a space inside the address becomes %20.
  for (const char* address :
       {"file:///etc/passwd", "javascript:alert(1)", "--help", "", " https://a.example", "https://a.example/\n--flag",
        "HTTPS://a.example/a b", "mailto:a@b.example", "market://details?id=x"}) {
    Browser::Open(address);
  }
  EXPECT_THAT(platform.browser.Calls("Open"),
              ElementsAre("HTTPS://a.example/a%20b", "mailto:a@b.example", "market://details?id=x"));
}

TEST_F(PlatformTest, BrowserSaysSoWhenNothingCanOpenTheLink) {
  struct Case {
    const char* opener;  // a script in place of the system's, or none at all
    bool opens;
  };
  const Case cases[] = {
      {nullptr, false},
      {"#!/bin/sh\nexit 3\n", false},  // it finds no browser
      {"#!/bin/sh\nprintf %s \"$1\" >\"$0.opened\"\n", true},
  };
  // Copied at once, because setenv may invalidate the pointer that getenv returned.
  const std::string path = std::getenv("PATH");
  DesktopBrowser shown(false);
  for (const Case& opener : cases) {
    SCOPED_TRACE(opener.opener ? opener.opener : "none");
    const TemporaryFolder bin;
    const std::filesystem::path script = bin.Path() / "xdg-open";
    if (opener.opener) {
      ASSERT_TRUE(Files::Write(script, opener.opener));
      std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }
    // With only this folder in PATH, a browser opener installed on the machine can't be found. The
    // script still runs, as its shell is given by a full path and printf is built into it.
    setenv("PATH", bin.Path().c_str(), 1);
    // Otherwise the toast of an earlier case would count for this one.
    platform.android.ForgetCalls();
    Browser::Open("https://a.example/terms");
    Frames(2);
    setenv("PATH", path.c_str(), 1);

    EXPECT_EQ(platform.android.Calls("Toast").empty(), opener.opens);
    EXPECT_EQ(bool(Scene::Search("AndroidToast")), !opener.opens);
    if (opener.opens) {
      // The script writes its first argument to a file named after itself, without a line end, so
      // the whole address can be compared.
      EXPECT_EQ(Files::Read(bin.Path() / "xdg-open.opened"), "https://a.example/terms");
    } else {
      EXPECT_EQ(Scene::Child<Text>("AndroidToast/message")->GetText(), "No app can open this link");
    }
    // Long enough for the toast to go, so that the next case starts without one.
    RunFor(3);
  }
}

TEST_F(PlatformTest, DeviceKeepsItsIdAndReadsTheLocale) {
  EXPECT_EQ(platform.device.Id().size(), 32u);
  // A second device object must find the same id, not make up a new one.
  EXPECT_EQ(DesktopDevice({}).Id(), platform.device.Id());

  // The encoding after the dot is ignored, Chinese depends on the region, and C, which names no
  // country, becomes English US.
  const std::pair<const char*, const char*> locales[] = {{"de_AT.UTF-8", "German AT"},
                                                         {"zh_TW", "ChineseTraditional TW"},
                                                         {"zh_CN.UTF-8", "ChineseSimplified CN"},
                                                         {"C.UTF-8", "English US"}};
  for (const auto& [locale, expected] : locales) {
    DeviceFacts facts;
    facts.SetLocale(locale);
    EXPECT_EQ(facts.language + " " + facts.region, expected);
  }
}

TEST_F(PlatformTest, LateAnswerFromAnotherThreadIsHeardOnTheMainOne) {
  platform.analytics.Script("CheckDependencies", {.fail = true, .delay = 2, .other_thread = true});
  std::vector<int> heard;
  // The thread's id is taken while the callback is built, on the main thread, and compared when
  // the answer comes. With a delay of 2 seconds it must be absent at 1.9 and there at 2.2.
  platform.analytics.CheckDependencies({game, [&heard, main = std::this_thread::get_id()](int status) {
                                          EXPECT_EQ(std::this_thread::get_id(), main);
                                          heard.push_back(status);
                                        }});
  RunFor(1.9f);
  EXPECT_THAT(heard, IsEmpty());
  RunFor(0.3f);
  EXPECT_THAT(heard, ElementsAre(7));
}

TEST_F(PlatformTest, AndroidSideCallsTheAppByName) {
  platform.android.Expose("Tip", "Open", {game, [this](const std::string& text) { game->noticed.push_back(text); }});
  std::thread([this] {
    platform.android.CallApp("Tip", "Open", "slots");
    platform.android.CallApp("Tip", "Missing");
  }).join();
  // The other thread has finished by now, yet nothing is heard: calls wait for the next frame. The
  // name that was not exposed only leaves a line in the log.
  EXPECT_THAT(game->noticed, IsEmpty());
  Frames(1);
  EXPECT_THAT(game->noticed, ElementsAre("slots"));
  EXPECT_EQ(log.Count("Tip.Missing"), 1);
}

TEST_F(PlatformTest, VideoTakesTheFocusAndPaysOnlyWhenWatchedToItsEnd) {
  ShowVideo();
  WatchVideo(engine);
  // The exchange empties the list as well, so the second video is judged by itself. Focus returns
  // before the reward is told.
  EXPECT_THAT(std::exchange(game->noticed, {}), ElementsAre("no focus", "focus", "rewarded", "closed"));

  ShowVideo();
  CloseVideoEarly(engine);
  // Twice the video's length, so that a reward which merely came late would be noticed.
  RunFor(SampleVideo::kSeconds * 2);
  EXPECT_THAT(game->noticed, ElementsAre("no focus", "focus", "closed"));
}

TEST_F(PlatformTest, BackKeyClosesWhatIsInFrontAndNeverReachesTheGame) {
  ShowVideo();
  Frames(2);
  HoldBackKey();
  // The Bystander looks for the key in each frame, so the missing "back" proves that the video
  // kept the whole press to itself.
  EXPECT_THAT(game->noticed, ElementsAre("no focus", "focus", "closed"));

  HoldBackKey();
  EXPECT_EQ(game->noticed.back(), "back");
}

TEST_F(PlatformTest, ToastReplacesTheLastOneAndGoesByItself) {
  platform.android.ShowToast("first");
  RunFor(2);
  platform.android.ShowToast("second");
  // Three seconds after the first toast the second must still stand, and two seconds later it must
  // be gone.
  RunFor(1);
  EXPECT_EQ(Scene::Child<Text>("AndroidToast/message")->GetText(), "second");
  RunFor(2);
  EXPECT_FALSE(Scene::Search("AndroidToast"));
}

TEST_F(PlatformTest, ShareSaysWhereThePictureIsOrThatThereIsNone) {
  const std::filesystem::path file = folder.Path() / "MyRank.png";
  platform.android.Share({.file = file});
  EXPECT_TRUE(Scene::Child("ShareNotice/missing")->IsVisible());

  // A picture of one pixel is enough, since the notice now has a file to point to.
  ASSERT_TRUE(Files::Write(file, Bitmap{{1, 1}, {0, 0, 0, 255}}.EncodePng()));
  platform.android.Share({.file = file});
  EXPECT_TRUE(Scene::Child("ShareNotice/path")->IsVisible());
  EXPECT_EQ(Scene::Child<Text>("ShareNotice/path")->GetText(), file.string());
}

}  // namespace
}  // namespace tumblo
