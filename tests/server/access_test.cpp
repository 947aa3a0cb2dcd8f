/*
 * Sends real requests to a server with its own data folder, and checks who may do what. The
 * caller's uid and access token go along with the posts, so a test changes identity by logging in
 * or by replacing caller. Balances are compared before and after, since an error code alone would
 * not prove that nothing was stored.
 */
#include "protocol/rewards.h"
#include "tests/support/server_test.h"

namespace tumblo::server {
namespace {

using AccessTest = ServerTest;

TumbloReportRewardBody Winnings(std::int64_t tokens, std::int64_t cash = 0) {
  return {.action = {.type = "collision", .tokenIncome = tokens, .cashIncome = cash}};
}

TEST_F(AccessTest, APlayerAndTheirTokenSurviveARestartAndNoSecretIsStoredInTheClear) {
  const int tokens = Post("/reward/report", Winnings(7)).data->token;
  Restart();
  EXPECT_EQ(Player().token, tokens);
  const std::string token = caller.accessToken;
  // Logging in again from the same device must lead back to the same player, not to a new one.
  LogIn("first device");
  EXPECT_EQ(Player().token, tokens);

  // The server is shut down first, so its files are complete when they are searched for the token.
  server.reset();
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
    std::ifstream in(file.path());
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(bytes.find(token), std::string::npos) << file;
    EXPECT_EQ(file.status().permissions() & std::filesystem::perms::others_all, std::filesystem::perms::none) << file;
  }
}

TEST_F(AccessTest, NobodyActsForAnotherPlayer) {
  const CommonParam victim = caller;
  const int tokens = Player().token;
  LogIn("' OR 1=1; --");
  ASSERT_NE(caller.uid, victim.uid);
  // The first token is valid, but belongs to the second player. The list is copied before the loop
  // starts, so overwriting caller does not change it.
  for (const OptionalText& token : {caller.accessToken, OptionalText(""), OptionalText(), OptionalText("' OR ''='")}) {
    caller = {.uid = victim.uid, .accessToken = token};
    EXPECT_EQ(Post("/reward/report", Winnings(7)).code, 401);
  }
  caller = victim;
  EXPECT_EQ(Player().token, tokens);
}

TEST_F(AccessTest, ARefusedRequestLeavesNoTrace) {
  const int tokens = Player().token;
  // The tokens alone would be acceptable, but the negative cash refuses the whole report, and the
  // 7 must not be kept either.
  EXPECT_NE(Post("/reward/report", Winnings(7, -1)).code, 0);
  EXPECT_NE(Post("/reward/report", Winnings(std::numeric_limits<std::int64_t>::max())).code, 0);
  EXPECT_EQ(Player().token, tokens);
}

TEST_F(AccessTest, JunkIsAnsweredWithAnErrorAndTheServerGoesOn) {
  for (const char* json : {"", "[]", "{", R"({"commonParam":7})", R"({"commonParam":{"uid":"x"}})", "{}"}) {
    EXPECT_NE(PostText("/index/baseData", json).code, 0) << json;
  }
  const auto status = [&](const std::string& path, const std::string& body) {
    const httplib::Result reply = client->Post(path, body, "application/json");
    return reply ? reply->status : -1;
  };
  EXPECT_EQ(status("/index/baseData", "not Base64!"), 400);
  EXPECT_EQ(status("/index/baseData", std::string(1 << 20, 'A')), 413);
  // The server may hang up while the 8 MiB are still being sent, and writing to a closed
  // connection would otherwise end the test process.
  std::signal(SIGPIPE, SIG_IGN);
  // Either an error status or no reply at all (-1) will do here, depending on when the server
  // hangs up.
  EXPECT_NE(status("/index/baseData", std::string(8 << 20, 'A')), 200);
  // Drops a connection that may be left in the middle of a request, so the next call opens a new
  // one.
  client->stop();
  EXPECT_GT(Player().uid, 0);
}

TEST_F(AccessTest, PicturesComeOnlyFromTheirFolder) {
  EXPECT_EQ(client->Get("/pictures/avatar.png")->status, 200);
  // Plain and encoded steps upwards, an absolute path, a zero byte and the bare folder all get the
  // same 404.
  for (const char* path : {"/pictures/../icons/token.png", "/pictures/%2e%2e/icons/token.png", "/pictures//etc/passwd",
                           "/pictures/avatar.png%00", "/pictures/", "/elsewhere"}) {
    EXPECT_EQ(client->Get(path)->status, 404) << path;
  }
}

}  // namespace
}  // namespace tumblo::server
