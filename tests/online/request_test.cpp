// Requests and the client under them, against the real server.
#include "online/http/request.h"

#include <gmock/gmock.h>

#include <map>
#include <mutex>

#include "engine/io/files.h"
#include "framework/config/game_config.h"
#include "online/http/http_client.h"
#include "online/promotion/diversion_app_ctrl.h"
#include "protocol/account.h"
#include "tests/support/online_test.h"

namespace tumblo {
namespace {

using server::Response;
using Kind = Verdict::Kind;

// Sends requests to the real server, with scripted replies or a hook in place of its own answers
// where a test needs them, and checks how replies are judged, when a request is repeated and what
// its callback hears. Most tests script the replies first, send, play some time so that the answer
// can arrive, and then compare the outcomes with the number of requests the server saw. The last
// ones go through the HTTP client and the promotion list instead of a plain request.
constexpr char kPath[] = "/test";

class Requests : public OnlineTest {
 protected:
  void SetUp() override { EnterGame(); }

  // Has no owner, so nothing but the end of the request stops the callback; each call adds one
  // outcome, which lets tests count calls as well as read them.
  Request<GameGoldState>::Done Keep() {
    return {kNoOwner, [this](const Outcome<GameGoldState>& outcome) { outcomes.push_back(outcome); }};
  }

  const Response accepted = Response::Enciphered(R"({"code":0,"data":{"number":3},"message":null})");
  // The data is a text, not the object that GameGoldState needs. A refusal must be recognised by
  // its code before the data is read, or this would count as a failure.
  const Response refused = Response::Enciphered(R"({"code":4,"data":"","message":"No"})");
  std::vector<Outcome<GameGoldState>> outcomes;
};

TEST_F(Requests, TellsSuccessRefusalAndFailureApart) {
  const std::pair<Response, Kind> cases[] = {
      {accepted, Kind::Ok},
      {refused, Kind::Refused},
      {Response::Status(500), Kind::Failed},
      {Response::Drop(), Kind::Failed},
      {Response::Raw("<html>Welcome to the hotel's network</html>"), Kind::Failed},
      {Response::Raw(R"({"code":0,"data":{"number":3}})"), Kind::Failed},
      {Response::Enciphered("not JSON"), Kind::Failed},
      {Response::Enciphered(R"({"code":"0","data":{"number":3}})"), Kind::Failed},
      {Response::Enciphered(R"({"code":0,"data":{"number":"three"}})"), Kind::Failed},
      {Response::Enciphered(R"({"code":0,"data":null})"), Kind::Failed},
      {Response::Enciphered(R"({"code":0,"data":{"number":0}})"), Kind::Failed},
  };
  for (const auto& [response, kind] : cases) {
    traffic.Answer(kPath, {response});
    // Needs decides only the last case: a number of 0 is well formed but turns an accepted reply
    // into a failure, while the 3 in the first case passes.
    Request<GameGoldState>(kPath).Needs([](const GameGoldState& gold) { return gold.number > 0; }).Send(Keep());
    Play("wait 0.1");
    EXPECT_EQ(outcomes.back().kind, kind) << response.body;
  }
  // One outcome for each case, so no reply was lost and the check of back() did not read the
  // outcome of an earlier case.
  EXPECT_EQ(outcomes.size(), std::size(cases));
  EXPECT_EQ(outcomes[0].data.number, 3);
  EXPECT_EQ(outcomes[1].code, 4);
  EXPECT_EQ(outcomes[1].message, "No");
  // Without a data type there is nothing to lack, so the null data that fails a GameGoldState
  // request is fine here.
  EXPECT_TRUE(Request<>::Judge(true, R"({"code":0,"data":null})").Ok());
}

TEST_F(Requests, RepeatsTheSameBodyUntilItIsAnsweredOrAccepted) {
  traffic.Answer(kPath, {Response::Status(503), Response::Raw("?"), refused, refused, accepted});
  Request<GameGoldState>(kPath, FeedbackBody{.score = 5}).SendUntilAnswered(Keep());
  // Changed after sending but before the repeats, so the equal bodies show that a repeat reuses
  // the first body instead of building it anew.
  PlayZone::BaseParam.uid = 1;
  Play("wait 1");
  // The 503 and the unreadable reply are tried again, and the first refusal is an answer, which
  // ends it at three. The other refusal and the acceptance are left for the next request.
  ASSERT_EQ(traffic.Count(kPath), 3);
  EXPECT_THAT(traffic.Bodies(kPath), testing::Each(traffic.Bodies(kPath)[0]));

  // Here a refusal is repeated too and the callback hears nothing of it, so only the acceptance
  // adds an outcome.
  Request<GameGoldState>(kPath).SendUntilAccepted(Keep());
  Play("wait 0.5");
  ASSERT_EQ(outcomes.size(), 2);
  EXPECT_TRUE(outcomes[0].Refused());
  EXPECT_TRUE(outcomes[1].Ok());
}

// A server that is down for a minute hears a few attempts of each request, not thousands, and the first at once.
TEST_F(Requests, ARepeatedRequestWaitsEverLongerForAServerThatIsDown) {
  std::atomic<bool> down = true;
  std::map<std::string, int> attempts;
  std::mutex counting;
  app.Server().SetHook([&](const server::Request& request, const server::Serve& serve) {
    if (!request.path.starts_with(kPath)) return serve();
    const std::scoped_lock lock(counting);
    ++attempts[request.path];
    if (!down) return accepted;
    // Each request meets the reply that its own way of sending repeats: a lost connection is no
    // answer, and a refusal is no acceptance.
    return request.path == "/test/unreachable" ? Response::Drop() : refused;
  });
  Request<GameGoldState>("/test/unreachable").SendUntilAnswered(Keep());
  Request<GameGoldState>("/test/refusing").SendUntilAccepted(Keep());
  Play("wait 0.1");
  EXPECT_THAT(attempts,
              testing::ElementsAre(testing::Pair("/test/refusing", 1), testing::Pair("/test/unreachable", 1)));
  Play("wait 60");
  // At least five shows that the attempts go on, and at most eight that the pauses grow.
  for (const auto& [path, count] : attempts) EXPECT_THAT(count, testing::AllOf(testing::Ge(5), testing::Le(8))) << path;
  EXPECT_TRUE(outcomes.empty());

  down = false;
  // Long enough for the pause already running to end, since a request learns that the server is
  // back only at its next attempt.
  Play("wait 30");
  // The hook refers to locals of this test, which end before the fixture does, so it is taken off
  // first.
  app.Server().SetHook({});
  ASSERT_EQ(outcomes.size(), 2);
  EXPECT_TRUE(outcomes[0].Ok() && outcomes[1].Ok());
}

TEST_F(Requests, AReportOutlivesItsSenderAndCanBackOff) {
  traffic.Answer(kPath, std::vector(6, Response::Status(503)));
  traffic.Answer(kPath, {accepted});
  {
    Tracked sender;
    // The callback belongs to the sender, which is gone at the end of the block, so it must not
    // run. The request itself goes on through six 503s to the seventh attempt, which is accepted.
    Request<>(kPath).BackOff(1).SendUntilAnswered({&sender, [](const Outcome<>&) { ADD_FAILURE(); }});
  }
  Play("wait 2.2");
  EXPECT_EQ(traffic.Count(kPath), 4);
  Play("wait 5");
  EXPECT_EQ(traffic.Count(kPath), 7);
}

TEST_F(Requests, ThePromotionAddressCarriesTheDeviceIdEncoded) {
  std::string device;
  app.Server().SetHook([&](const server::Request& request, const server::Serve& serve) {
    if (request.path == "/promo/api") device = request.Field("deviceId");
    return serve();
  });
  // Put into the address as it stands, the & would end the field, and the server would read a
  // device id of "a" and a separate field b.
  PlayZone::BaseParam.deviceId = "a&b=c d";
  std::string reply;
  HTTPClient::Instance()->DiverAppGet({kNoOwner, [&](bool, const std::string& text) { reply = text; }});
  Play("wait 0.1");
  app.Server().SetHook({});
  EXPECT_EQ(device, "a&b=c d");
  EXPECT_THAT(reply, testing::HasSubstr(R"("resultCode":200)"));
}

TEST_F(Requests, AUselessPromotionReplyLeavesTheListAsItWas) {
  DiversionAppCtrl& promotion = DiversionAppCtrl::Instance();
  Play("wait 0.1");
  const int asked = traffic.Count("/promo/api");
  int successes = 0;
  promotion.LoadSuccess = {kNoOwner, [&] { ++successes; }};
  // The real server answers this one, which fills the list and makes the single success. The three
  // useless replies below bring the requests to four but must neither report a success nor empty
  // the list.
  promotion.GetServerData();
  Play("wait 0.1");
  for (const char* body : {R"({"resultCode":200,"content":null})", R"({"resultCode":500,"content":{}})", "<html>"}) {
    traffic.Answer("/promo/api", {Response::Raw(body)});
    promotion.GetServerData();
    Play("wait 0.1");
  }
  EXPECT_EQ(traffic.Count("/promo/api"), asked + 4);
  EXPECT_EQ(successes, 1);
  EXPECT_FALSE(promotion.GetData().OrDefault().data.empty());
}

TEST_F(Requests, APhotoIsFetchedOnceAndOnlyKeptIfItIsOne) {
  const Bitmap pixel{{1, 1}, {255, 0, 0, 255}};
  traffic.Answer(kPath, {Response::Raw("no picture"), Response::Raw(pixel.EncodePng())});
  const std::filesystem::path file = folder.Path() / "photo.jpg";
  std::vector<bool> results;
  // The first reply is no picture, so nothing is kept and the second round asks again. The third
  // finds the photo saved and succeeds without a request.
  for (int i = 0; i < 3; ++i) {
    HTTPClient::Instance()->LoadPhoto(GameConfig::settings.server.base_url + kPath, file,
                                      {kNoOwner, [&](bool saved) { results.push_back(saved); }});
    Play("wait 0.1");
  }
  EXPECT_THAT(results, testing::ElementsAre(false, true, true));
  EXPECT_EQ(traffic.Count(kPath), 2);
  // FF D8 opens a JPEG, while the reply was a PNG, so the picture is decoded and encoded again
  // rather than written as it came.
  EXPECT_TRUE(Files::Read(file)->starts_with("\xFF\xD8"));
}

}  // namespace
}  // namespace tumblo
