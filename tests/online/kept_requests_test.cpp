// Requests kept on the device until the server answers them, within a run and across a kill.
#include "online/http/kept_requests.h"

#include <gmock/gmock.h>

#include "engine/io/prefs.h"
#include "protocol/account.h"
#include "tests/support/online_test.h"

namespace tumblo {
namespace {

using server::Response;
using testing::ElementsAre;

const Response kAccepted = Response::Enciphered(R"({"code":0,"data":{"number":3},"message":null})");
const Response kRefused = Response::Enciphered(R"({"code":4,"data":"","message":"No"})");
const Response kNotLoggedIn = Response::Enciphered(R"({"code":401,"data":null,"message":"Please log in again."})");

std::string KindOf(const Verdict& verdict) { return verdict.Ok() ? "Ok" : verdict.Refused() ? "Refused" : "Failed"; }

std::vector<std::string> TestPaths(Traffic& traffic) {
  std::vector<std::string> paths = traffic.Paths();
  std::erase_if(paths, [](const std::string& path) { return !path.starts_with("/test"); });
  return paths;
}

class Kept : public OnlineTest {
 protected:
  Request<GameGoldState>::Done Note(std::string name) {
    return {kNoOwner,
            [this, name](const Outcome<GameGoldState>& outcome) { heard.push_back(name + " " + KindOf(outcome)); }};
  }

  std::vector<std::string> heard;
};

TEST_F(Kept, GoOneAtATimeInTheirOrderUntilEachIsAnswered) {
  EnterGame();
  KeptRequests store("test");
  store.OnAnswer<GameGoldState>("/test/b", Note("handler of b"));
  traffic.Answer("/test/a", {Response::Status(503), kNotLoggedIn, kAccepted});
  traffic.Answer("/test/b", {kRefused});
  traffic.Answer("/test/c", {Response::Raw("?"), Response::Enciphered(R"({"code":0,"data":null})")});
  store.Send(Request<GameGoldState>("/test/a", FeedbackBody{.score = 5}), Note("a"));
  store.Send(Request<GameGoldState>("/test/b"), Note("b"));
  Play("wait 0.5");
  EXPECT_TRUE(TestPaths(traffic).empty()) << "sent before the start";
  EXPECT_TRUE(Prefs::HasKey("kept.test"));

  const std::string token = PlayZone::BaseParam.accessToken;
  store.Start();
  Play("wait 0.1");
  EXPECT_THAT(TestPaths(traffic), ElementsAre("/test/a"));
  PlayZone::BaseParam.accessToken = "another";
  Play("wait 1");
  EXPECT_THAT(TestPaths(traffic), ElementsAre("/test/a", "/test/a", "/test/a", "/test/b"));
  const std::vector<std::string> bodies = traffic.Bodies("/test/a");
  EXPECT_EQ(FromJson<FeedbackBody>(bodies[0]).value().commonParam.accessToken.Str(), token);
  for (const std::string& body : bodies) EXPECT_EQ(FromJson<FeedbackBody>(body).value().score, 5);
  EXPECT_EQ(FromJson<FeedbackBody>(bodies[2]).value().commonParam.accessToken.Str(), "another");
  PlayZone::BaseParam.accessToken = token;

  // An answer that lacks its data is still one.
  store.Send(Request<GameGoldState>("/test/c"), Note("c"));
  Play("wait 1");
  EXPECT_THAT(TestPaths(traffic), ElementsAre("/test/a", "/test/a", "/test/a", "/test/b", "/test/c", "/test/c"));
  EXPECT_THAT(heard, ElementsAre("a Ok", "handler of b Refused", "b Refused", "c Failed"));
  EXPECT_TRUE(store.Empty());
  EXPECT_FALSE(Prefs::HasKey("kept.test"));
}

// The store writes nothing itself, so that no frame waits for the disk: a request goes out once the settings store's
// own write after its frame has finished, with the request in it.
TEST_F(Kept, ARequestGoesOutOnceTheWriteAfterItsFrameHasFinished) {
  EnterGame();
  KeptRequests store("test");
  store.Start();
  std::atomic<bool> kept_on_disk = false;
  app.Server().SetHook([&](const server::Request& request, const server::Serve& serve) {
    if (request.path != "/test/a") return serve();
    kept_on_disk = Prefs::Written().Dump().find("/test/a") != std::string::npos;
    return kAccepted;
  });
  store.Send(Request<GameGoldState>("/test/a"), Note("a"));
  Play("wait 0.1");
  EXPECT_THAT(heard, ElementsAre("a Ok"));
  EXPECT_TRUE(kept_on_disk);
}

// The request is on disk before it first goes out, and after a kill only the handler of its path is left to hear it.
TEST(KeptRestart, ARequestKeptAtAKillGoesOutAfterTheNextStart) {
  const TemporaryFolder folder;
  InOwnProcess([&] {
    AppRun run(folder.Path());
    ASSERT_TRUE(ReachesTheGame(run));
    run.app.Server().SetHook([](const server::Request& request, const server::Serve& serve) {
      if (request.path != "/test") return serve();
      std::fflush(nullptr);
      _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    });
    KeptRequests store("test");
    store.Start();
    store.Send(Request<>("/test", FeedbackBody{.score = 5}));
    (void)run.RunUntil([] { return false; }, 2);
    FAIL() << "the request never went out";
  });

  AppRun run(folder.Path());
  Traffic traffic(run.app.Server());
  traffic.Answer("/test", {kAccepted});
  ASSERT_TRUE(ReachesTheGame(run));
  KeptRequests store("test");
  std::vector<int> heard;
  store.OnAnswer<GameGoldState>(
      "/test", {kNoOwner, [&](const Outcome<GameGoldState>& outcome) { heard.push_back(outcome.data.number); }});
  const std::vector<FeedbackBody> waiting = store.Waiting<FeedbackBody>("/test");
  ASSERT_EQ(waiting.size(), 1u);
  EXPECT_EQ(waiting[0].score, 5);
  store.Start();
  run.Play("wait 0.5");
  EXPECT_THAT(heard, ElementsAre(3));
  ASSERT_EQ(traffic.Count("/test"), 1);
  EXPECT_EQ(FromJson<FeedbackBody>(traffic.Bodies("/test")[0]).value().commonParam.accessToken,
            PlayZone::BaseParam.accessToken);
  EXPECT_TRUE(store.Empty());
}

}  // namespace
}  // namespace tumblo
