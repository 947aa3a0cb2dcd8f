// From launch to the game: the login, the stored token, the version gate, and servers that are away or untrusted.
#include <gmock/gmock.h>
#include <signal.h>

#include "app/settings_file.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "framework/config/game_config.h"
#include "framework/config/play_zone.h"
#include "server/core/game_content.h"
#include "tests/support/online_test.h"

namespace tumblo {
namespace {

using server::LocalServer;
using server::Response;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kLogin[] = "/account/login";
constexpr char kBaseData[] = "/index/baseData";

// Builds the exact text that is expected, so the order of the fields matters as well. Doubled
// braces are fmt's way of writing a single one.
std::string CommonJson(int uid, const std::string& device, const std::string& token) {
  return fmt::format(R"({{"uid":{},"appVersion":"1.0.0","platform":"android","country":"US","language":"English",)"
                     R"("requestId":null,"deviceId":"{}","sign":null,"accessType":"wifi","phone":"Desktop",)"
                     R"("system":"Linux","accessToken":"{}","conversion":null}})",
                     uid, device, token);
}

using Startup = OnlineTest;

TEST_F(Startup, AFirstStartLogsInAndFillsTheBar) {
  GameConfig::EnableDebug = true;
  app.Platform().device.facts.id = "device-1";
  ASSERT_TRUE(RunUntil([] { return TextOf("processShow") == "100"; }));
  EnterGame();

  // Read after the login has stored it. The login itself goes out with uid 0 and an empty token,
  // and the next request has to carry the new id and token.
  const std::string token = Prefs::GetString("ServerToken");
  EXPECT_THAT(traffic.Bodies(kLogin),
              ElementsAre(R"({"commonParam":)" + CommonJson(0, "device-1", "") +
                          R"(,"deviceId":"device-1","googleToken":null,"facebookToken":null})"));
  EXPECT_THAT(traffic.Bodies(kBaseData),
              ElementsAre(R"({"commonParam":)" + CommonJson(Prefs::GetInt("ServerId"), "device-1", token) + "}"));
  EXPECT_EQ(Scene::Name(), "TumbloNeon");
  // Shows that requests were logged at all. Otherwise the token's absence from the log would prove
  // nothing.
  EXPECT_GT(log.Count("Client:url:"), 1);
  EXPECT_EQ(log.Count(token), 0);
}

TEST_F(Startup, WaitsForTheNetworkInStepsOfTwoSeconds) {
  app.Platform().device.facts.network = Reachability::None;
  Play("wait 5");
  app.Platform().device.facts.network = Reachability::CarrierData;
  // The network is looked for at about 2, 4 and 6 seconds. It returns at 5, so at 5.9 nothing has
  // been sent yet, and at 6.2 the login has.
  Play("wait 0.9");
  EXPECT_EQ(traffic.Count(kLogin), 0);
  Play("wait 0.3");
  // Stops the test if there is no login, since the next check reads the first body.
  ASSERT_EQ(traffic.Count(kLogin), 1);
  EXPECT_THAT(traffic.Bodies(kLogin)[0], HasSubstr(R"("accessType":"4g")"));
}

TEST_F(Startup, GetsThroughRefusalsAndUselessReplies) {
  // One refusal and one success without a token. Neither is of use to the app, so the third login,
  // answered by the server itself, is the one that counts.
  traffic.Answer(kLogin, {Response::Enciphered(R"({"code":7,"message":"busy"})"),
                          Response::Enciphered(R"({"code":0,"data":{"uid":5}})")});
  // An error status and then empty data, which again makes the third request the first useful one.
  traffic.Answer(kBaseData, {Response::Status(502), Response::Enciphered(R"({"code":0,"data":{}})")});
  EnterGame();
  EXPECT_EQ(traffic.Count(kLogin), 3);
  EXPECT_EQ(traffic.Count(kBaseData), 3);
}

TEST_F(Startup, TheBarWaitsForTheStoreEvenIfThatFails) {
  // The store takes 3 seconds to answer and then fails. The bar has to stand at 91 while it waits,
  // and still fill up after the failure.
  app.Platform().store.Script("Start", {.fail = true, .delay = 3});
  Play("wait 4.5\nexpect processShow 91");
  EnterGame();
}

TEST_F(Startup, AVersionBelowTheMinimumNeverEntersTheGame) {
  app.Server().EditContent([](server::GameContent& content) {
    // The app calls itself 1.0.0, which is below this.
    content.start.conf->appMinVersion = "1.0.10";
    content.start.conf->appUpdateMessage = "Too old";
    content.start.conf->appLink = "https://tumblo.example/new";
  });
  Play("until Update\nwait 1\nexpect Update/content Too old");
  Picture("update_forced");
  EXPECT_FALSE(IsShown("Update/cancel")) << "a Cancel that leaves the player before a bar that never fills";
  // The player comes back from the store without the update.
  Play("tap Update/yes\nwait 1\ntap Update/yes");
  // Two entries mean that the dialog stayed after the first tap and that its button still worked.
  EXPECT_THAT(app.Platform().browser.Calls("Open"),
              ElementsAre("https://tumblo.example/new", "https://tumblo.example/new"));
  EXPECT_FALSE(ReachesTheGame(*this, 3));
  EXPECT_TRUE(IsShown("Update"));
}

TEST_F(Startup, AnOptionalUpdateFollowsIntoTheGameAndCanBeDeclined) {
  // Above the app's 1.0.0, while the minimum is left alone, so the update is offered and not
  // forced.
  app.Server().EditContent([](server::GameContent& content) { content.start.conf->appReviewVersion = "1.1"; });
  EnterGame();
  Play("wait 0.5");
  Picture("update_optional");
  Play("tap Update/cancel");
  EXPECT_FALSE(IsShown("Update"));
  EXPECT_THAT(app.Platform().browser.Calls("Open"), ElementsAre());
}

TEST_F(Startup, TheBadgeAndTheKeepAliveServiceFollowTheFocus) {
  app.Server().EditContent(
      [](server::GameContent& content) { content.start.conf->logoTipsMinIntervalMillionSeconds = 5000; });
  EnterGame();
  Play("focus off\nfocus on\nfocus off\nfocus on\nwait 0.1");
  const DesktopAndroid& android = app.Platform().android;
  // Focus is lost and regained twice. The service is set up once for both rounds, while the timer
  // and the removal of the badge come once in each.
  EXPECT_EQ(android.Calls("initKeepLive").size(), 1);
  EXPECT_THAT(android.Calls("startTimer"), ElementsAre(HasSubstr("5000, 1"), HasSubstr("5000, 1")));
  EXPECT_EQ(android.Calls("removeRedDot").size(), 2);
}

struct SecondStart {
  const char* name;
  // Applied once the second run's app exists but before it is played into the game, so that the
  // change is there when the app decides whether to log in.
  void (*change)(AppRun&);
  int logins;
  int data_requests;
};

class Restart : public testing::TestWithParam<SecondStart> {};

TEST_P(Restart, LogsInOnlyWhenItHasTo) {
  const TemporaryFolder folder;
  // A process of its own, so that the second start knows of the first only through the folder and
  // not through singletons.
  InOwnProcess([&] {
    AppRun first(folder.Path());
    ASSERT_TRUE(ReachesTheGame(first));
  });
  AppRun run(folder.Path());
  Traffic traffic(run.app.Server());
  // Read before the change is made. Whichever way the second start goes, it must end with the same
  // account.
  const int uid = Prefs::GetInt("ServerId");
  GetParam().change(run);
  ASSERT_TRUE(ReachesTheGame(run));
  EXPECT_EQ(traffic.Count(kLogin), GetParam().logins);
  EXPECT_EQ(traffic.Count(kBaseData), GetParam().data_requests);
  EXPECT_EQ(PlayZone::BaseParam.uid, uid);
}

// A stored token needs no login and one data request. An unknown one is refused on the first data
// request, so a login and a second request follow. A new version logs in first and then asks once.
INSTANTIATE_TEST_SUITE_P(
    Cases, Restart,
    testing::Values(SecondStart{"StoredToken", [](AppRun&) {}, 0, 1},
                    SecondStart{"UnknownToken", [](AppRun&) { Prefs::SetString("ServerToken", "stale"); }, 1, 2},
                    SecondStart{"NewVersion",
                                [](AppRun& run) { run.app.Platform().device.facts.app_version = "1.0.1"; }, 1, 1}),
    [](const auto& info) { return info.param.name; });

class SeparateServer : public testing::Test {
 protected:
  // Port 0 lets the system pick a free one. A test that brings a server back passes the earlier
  // port instead.
  LocalServer::Options ServerIn(const char* name, int port = 0) const {
    return {.data_folder = folder.Path() / name, .port = port, .address = LocalServer::Address::Localhost};
  }

  // Writes a settings file with nothing but the server section, so everything else keeps its
  // default.
  Options PointingAt(const server::ClientSettings& server) const {
    const std::filesystem::path file = folder.Path() / "settings.json";
    const ServerSettings section{server.base_url, server.ca_file, server.key, server.iv};
    EXPECT_TRUE(Files::Write(file, R"({"server":)" + ToJson(section) + "}"));
    return {.settings = file};
  }

  TemporaryFolder folder;
};

TEST_F(SeparateServer, TheProgramWritesSettingsThatTheAppStartsWith) {
  // Looks for the server program beside the running test's own executable, so the test does not
  // depend on the current directory.
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tumblo-server";
  const std::filesystem::path state = folder.Path() / "server";
  // The shell prints its id, and then becomes the server, which prints a line once it listens.
  FILE* output = popen(fmt::format("echo $$; exec '{}' --data-dir '{}'", program, state.string()).c_str(), "r");
  // The shell's id is also the server's, because exec replaces the program and keeps the process.
  int pid = 0;
  ASSERT_EQ(fscanf(output, "%d Listening", &pid), 1);
  EXPECT_NO_THROW({
    AppRun run(folder.Path() / "app", {.settings = state / "client-settings.json"});
    EXPECT_TRUE(ReachesTheGame(run));
  });
  // Has to come before pclose, which waits for the process to end. The 0 expected there means that
  // the server caught the signal and left in order; dying from it would give another status.
  kill(pid, SIGTERM);
  EXPECT_EQ(pclose(output), 0);
  // With settings that point elsewhere, the app must not set up a server of its own.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "app/server"));
}

TEST_F(SeparateServer, AnUntrustedOneIsNeverSentABody) {
  LocalServer impostor(ServerIn("impostor"));
  Traffic traffic(impostor);
  server::ClientSettings settings = impostor.Settings();
  // The second server exists only for this statement, but its certificate file stays in the
  // folder. The app is thus told to trust one server and sent to another, whose certificate does
  // not match.
  settings.ca_file = LocalServer(ServerIn("real")).Settings().ca_file;

  AppRun run(folder.Path() / "app", PointingAt(settings));
  GameConfig::EnableDebug = true;
  EXPECT_FALSE(ReachesTheGame(run, 2.3f));
  EXPECT_GT(run.log.Count("certificate"), 0);
  // The refusal has to come before any login reaches the impostor, not after.
  EXPECT_EQ(traffic.Count(kLogin), 0);
}

TEST_F(SeparateServer, WhileItIsAwayTheAppAnswersAndThenGoesOn) {
  // This server is started only to create its folder and settings, and is gone at the end of the
  // statement. The app then starts with an address where nobody answers.
  const server::ClientSettings settings = LocalServer(ServerIn("server")).Settings();
  // Declared before the run, so that the server outlives the app that uses it.
  std::optional<LocalServer> returned;
  AppRun run(folder.Path() / "app", PointingAt(settings));
  run.Play("wait 3\nexpect processShow 21\nback\nwait 0.5\ntap Tip/cancel");

  // The same folder and port, so that the address, certificate and keys the app was given at its
  // start fit again.
  returned.emplace(ServerIn("server", settings.port));
  EXPECT_TRUE(ReachesTheGame(run));
}

TEST(SettingsFile, RefusesWhatItDoesNotUnderstandByName) {
  // A complete and valid section. Added to a case, it leaves the one wrong setting as the only
  // ground for refusal.
  const std::string server = R"("base_url":"https://a.example/","key":"0123456789abcdef","iv":"abcdefghijklmnop")";
  // Each text is paired with what the message must name. Wherever a value could leak into the
  // message it contains "hush", which must not appear there.
  const std::pair<std::string, const char*> cases[] = {
      {"[]", "not a JSON object"},
      {R"({"sever":{}})", R"("sever" is not a setting)"},
      {R"({"upload":{"tokn":"hush"}})", R"("upload.tokn" is not)"},
      {R"({"upload":"hush"})", R"("upload" must be an object)"},
      {R"({"socket":{"port":"hush"}})", "socket.port"},
      {R"({"pages":{"terms":"file:///hush"}})", "pages.terms"},
      {R"({"server":{"base_url":"http://hush.example"}})", "server.base_url"},
      {R"({"server":{"base_url":"https://a.example","key":"hush"}})", "server.key"},
      {R"({"server":{"ca_file":"hush.pem",)" + server + "}}", "server.ca_file"},
  };
  const TemporaryFolder folder;
  const auto read = [&](const std::string& text) {
    EXPECT_TRUE(Files::Write(folder.Path() / "s.json", text));
    return ReadSettingsFile(folder.Path() / "s.json");
  };
  for (const auto& entry : cases) {
    EXPECT_THAT([&] { read(entry.first); },
                testing::ThrowsMessage<SettingsError>(AllOf(HasSubstr(entry.second), Not(HasSubstr("hush")))));
  }
  const Settings good = read(R"({"server":{)" + server + "}}");
  // The slash at the end of the base URL is dropped, and a promotion address that is not set falls
  // back to the server's.
  EXPECT_EQ(good.AddressOf(good.promotion), "https://a.example");
  // The file has no upload section, so this is the default.
  EXPECT_EQ(good.upload.user_name, "Pelnix");
}

}  // namespace
}  // namespace tumblo
