// Requests kept on the device until the server answers them, within a run and across a kill.
#include "online/http/kept_requests.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>

#include "engine/io/prefs.h"
#include "engine/io/web.h"
#include "engine/motion/routine.h"
#include "protocol/account.h"
#include "tests/support/disk.h"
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
  EXPECT_EQ(Prefs::KeysStartingWith("kept.test.").size(), 2u) << "a key each";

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
  EXPECT_THAT(Prefs::KeysStartingWith("kept.test"), testing::IsEmpty());
}

// A status that says the request will never be taken ends it as a refusal, and it holds back nothing behind it, once
// it comes again after the server has answered another request: the store asks for the time meanwhile. One about the
// session, the moment or the server is tried again.
TEST_F(Kept, AStatusThatTurnsTheRequestDownEndsItOnceTheServerIsHeardBesides) {
  EnterGame();
  KeptRequests store("test");
  store.OnAnswer<GameGoldState>("/test/a", Note("handler of a"));
  store.Start();
  const std::pair<int, bool> cases[] = {{400, true},  {403, true},  {404, true},  {410, true},
                                        {401, false}, {408, false}, {421, false}, {425, false},
                                        {429, false}, {500, false}, {503, false}};
  for (const auto& [status, turns_down] : cases) {
    heard.clear();
    const int sent = traffic.Count("/test/a");
    traffic.Answer("/test/a", turns_down ? std::vector{Response::Status(status), Response::Status(status)}
                                         : std::vector{Response::Status(status), Response::Status(status), kAccepted});
    traffic.Answer("/test/b", {kAccepted});
    store.Send(Request<GameGoldState>("/test/a", FeedbackBody{.score = 5}), Note("a"));
    store.Send(Request<GameGoldState>("/test/b"), Note("b"));
    Play("wait 2");
    const std::string kind = turns_down ? "Refused" : "Ok";
    EXPECT_THAT(heard, ElementsAre("handler of a " + kind, "a " + kind, "b Ok")) << status;
    EXPECT_EQ(traffic.Count("/test/a") - sent, turns_down ? 2 : 3) << status;
    EXPECT_TRUE(store.Empty()) << status;
  }
}

// Something between the game and the server that answers every request with a status, as a proxy or a captive network
// may, ends nothing: once requests get through, the request is answered. A request that the server itself has no
// route for still ends soon after.
TEST_F(Kept, AStatusFromAnythingOnTheWayEndsNothing) {
  EnterGame();
  KeptRequests store("test");
  store.Start();
  std::atomic<bool> relay_refuses = true;
  app.Server().SetHook([&](const server::Request& request, const server::Serve& serve) {
    if (relay_refuses) return Response::Status(403);
    return request.path == "/test/a" || request.path == "/test/b" ? kAccepted : serve();
  });
  store.Send(Request<GameGoldState>("/test/a", FeedbackBody{.score = 5}), Note("a"));
  Play("wait 120");
  EXPECT_TRUE(heard.empty());
  relay_refuses = false;
  Play("wait 31");
  EXPECT_THAT(heard, ElementsAre("a Ok"));

  store.Send(Request<GameGoldState>("/test/nowhere"), Note("nowhere"));
  store.Send(Request<GameGoldState>("/test/b"), Note("b"));
  Play("wait 1");
  EXPECT_THAT(heard, ElementsAre("a Ok", "nowhere Refused", "b Ok"));
  EXPECT_TRUE(store.Empty());
}

// Only the first request has gone out, so any later one may take another body; it goes out with that body, once that
// is on disk, and with the callbacks that it had.
TEST_F(Kept, ARequestThatHasNotGoneOutMayBeAmended) {
  EnterGame();
  KeptRequests store("test");
  store.Start();
  std::atomic<int> attempts_of_a = 0;
  std::atomic<int> score_of_b = 0;
  std::atomic<bool> amended_on_disk = false;
  app.Server().SetHook([&](const server::Request& request, const server::Serve& serve) {
    if (request.path == "/test/a" && ++attempts_of_a == 1) return Response::Status(503);
    if (request.path == "/test/b") {
      score_of_b = FromJson<FeedbackBody>(request.body).value().score;
      amended_on_disk = Prefs::Written().Dump().find(R"("score":20)") != std::string::npos;
    }
    return request.path.starts_with("/test") ? kAccepted : serve();
  });
  const KeptRequests::Handle a = store.Send(Request<GameGoldState>("/test/a", FeedbackBody{.score = 1}), Note("a"));
  KeptRequests::Handle b = 0;
  // In the frame of a's answer, after which b goes out at once unless it waits for the disk.
  const auto amend_b = [&](const Outcome<GameGoldState>& outcome) {
    heard.push_back("a " + KindOf(outcome));
    EXPECT_TRUE(store.Amend(b, Request<GameGoldState>("/test/b", FeedbackBody{.score = 20})));
  };
  store.Send(Request<GameGoldState>("/test/a", FeedbackBody{.score = 2}), {kNoOwner, amend_b});
  b = store.Send(Request<GameGoldState>("/test/b", FeedbackBody{.score = 3}), Note("b"));
  Play("wait 0.1");
  EXPECT_FALSE(store.Amend(a, Request<GameGoldState>("/test/a", FeedbackBody{.score = 10}))) << "it has gone out";
  EXPECT_FALSE(store.Amend(b, Request<GameGoldState>("/test/c", FeedbackBody{.score = 20}))) << "another path";
  Play("wait 1");
  EXPECT_THAT(heard, ElementsAre("a Ok", "a Ok", "b Ok"));
  EXPECT_EQ(score_of_b, 20);
  EXPECT_TRUE(amended_on_disk);
  EXPECT_FALSE(store.Amend(b, Request<GameGoldState>("/test/b", FeedbackBody{.score = 30}))) << "it was answered";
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

// After a power cut the first request that the store holds is the only one that may have gone out, so a later one
// may be amended: the next goes out only once the answered one is deleted on disk. Here the end of the frame that heard
// the answer looks whether the next has gone out while the files still hold the answered one.
TEST_F(Kept, TheNextRequestGoesOutOnceTheAnsweredOneIsDeletedOnDisk) {
  EnterGame();
  KeptRequests store("test");
  store.Start();
  traffic.Answer("/test/a", {kAccepted});
  traffic.Answer("/test/b", {kAccepted});
  bool gone_out_beside_the_answered = false;
  const auto look_at_the_end_of_the_frame = [&](const Outcome<GameGoldState>&) {
    StartRoutine(&store, [](bool* seen) -> Routine {
      co_await EndOfFrame();
      *seen = Web::InFlight() > 0 && Prefs::Written().Dump().find("/test/a") != std::string::npos;
    }(&gone_out_beside_the_answered));
  };
  store.Send(Request<GameGoldState>("/test/a"), {kNoOwner, look_at_the_end_of_the_frame});
  store.Send(Request<GameGoldState>("/test/b"), Note("b"));
  Play("wait 0.5");
  EXPECT_THAT(heard, ElementsAre("b Ok"));
  EXPECT_FALSE(gone_out_beside_the_answered);
}

// Runs frames as fast as they come, on real time, until the condition holds: whether it came to within a minute.
bool RunUntilOnRealTime(AppRun& run, const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!condition() && std::chrono::steady_clock::now() < end) run.app.Frame();
  return condition();
}

// As players run it: the store's thread syncs the journal on its own, and a request goes out only after that sync,
// then the next only after the sync of the answered one's deletion. While syncs are held back, nothing goes out.
TEST(KeptOnRealTime, EachRequestWaitsForTheSyncBeforeItGoesOut) {
  const TemporaryFolder folder;
  Disk disk;
  AppRun run(folder.Path(), {}, AppRun::Clock::Real);
  ASSERT_TRUE(RunUntilOnRealTime(run, [] { return !Scene::Search("processShow"); }));
  std::mutex mutex;
  std::vector<std::string> paths;
  const auto sent = [&] {
    const std::scoped_lock lock(mutex);
    return paths;
  };
  run.app.Server().SetHook([&](const server::Request& request, const server::Serve& serve) {
    if (!request.path.starts_with("/test")) return serve();
    // The answer's deletion is made after this, so its sync is held back.
    disk.HoldSyncs(true);
    const std::scoped_lock lock(mutex);
    paths.push_back(request.path);
    return kAccepted;
  });
  KeptRequests store("test");
  store.Start();
  std::vector<std::string> heard;
  const auto note = [&heard](std::string name) {
    return Request<GameGoldState>::Done{kNoOwner, [&heard, name](const Outcome<GameGoldState>& outcome) {
                                          heard.push_back(name + " " + KindOf(outcome));
                                        }};
  };
  disk.HoldSyncs(true);
  store.Send(Request<GameGoldState>("/test/a"), note("a"));
  store.Send(Request<GameGoldState>("/test/b"), note("b"));
  for (const std::size_t answered : {0u, 1u}) {
    SCOPED_TRACE(answered);
    for (int frame = 0; frame < 120; ++frame) run.app.Frame();
    EXPECT_EQ(Web::InFlight(), 0);
    EXPECT_EQ(sent().size(), answered);
    disk.HoldSyncs(false);
    ASSERT_TRUE(RunUntilOnRealTime(run, [&] { return heard.size() == answered + 1; }));
  }
  disk.HoldSyncs(false);
  EXPECT_THAT(heard, ElementsAre("a Ok", "b Ok"));
  EXPECT_THAT(sent(), ElementsAre("/test/a", "/test/b"));
  EXPECT_TRUE(store.Empty());
}

// The request is on disk before it first goes out, and after a kill only the handler of its path is left to hear it.
TEST(KeptRestart, ARequestKeptAtAKillGoesOutAfterTheNextStart) {
  const TemporaryFolder folder;
  InOwnProcess([&] {
    AppRun run(folder.Path());
    ASSERT_TRUE(ReachesTheGame(run));
    run.app.Server().SetHook([](const server::Request& request, const server::Serve& serve) {
      if (request.path != "/test") return serve();
      EndProcess();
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

// An earlier version kept the whole list as one text. A store of it opens with all of it, in its order, and goes over
// to a key an entry in that frame; their order holds past the ninth.
TEST(KeptRestart, AListKeptAsOneTextOpensWholeAndInOrder) {
  const TemporaryFolder folder;
  Json::Array list;
  std::vector<int> scores;
  for (int score = 1; score <= 12; ++score) {
    list.push_back(Json::Object{{"path", "/test"}, {"body", Json::Object{{"score", score}}}});
    scores.push_back(score);
  }
  std::ofstream(folder.Path() / "prefs.json") << Json(Json::Object{{"kept.test", Json(list).Dump()}}).Dump();
  const auto ScoresIn = [](const std::vector<FeedbackBody>& bodies) {
    std::vector<int> scores;
    for (const FeedbackBody& body : bodies) scores.push_back(static_cast<int>(body.score));
    return scores;
  };
  InOwnProcess([&] {
    AppRun run(folder.Path());
    ASSERT_TRUE(ReachesTheGame(run));
    KeptRequests store("test");
    EXPECT_EQ(ScoresIn(store.Waiting<FeedbackBody>("/test")), scores);
    EXPECT_FALSE(Prefs::HasKey("kept.test"));
    EXPECT_EQ(Prefs::KeysStartingWith("kept.test.").size(), scores.size());
    // Asking brings the sync to within a tenth of a second.
    Prefs::IsOnDisk(Prefs::Changes());
    run.Play("wait 0.2");
    ASSERT_TRUE(Prefs::IsOnDisk(Prefs::Changes()));
  });

  AppRun run(folder.Path());
  Traffic traffic(run.app.Server());
  traffic.Answer("/test", std::vector(scores.size(), kAccepted));
  ASSERT_TRUE(ReachesTheGame(run));
  KeptRequests store("test");
  EXPECT_EQ(ScoresIn(store.Waiting<FeedbackBody>("/test")), scores);
  store.Start();
  // Each goes out once the one before it is deleted on disk: about ten a second.
  run.Play("wait 3");
  std::vector<FeedbackBody> sent;
  for (const std::string& body : traffic.Bodies("/test")) sent.push_back(FromJson<FeedbackBody>(body).value());
  EXPECT_EQ(ScoresIn(sent), scores);
  EXPECT_TRUE(store.Empty());
}

}  // namespace
}  // namespace tumblo
