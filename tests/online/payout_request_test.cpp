// The payout request of both games, against the real server: what the player is told, and when the game hears of it.
#include "online/redeem/payout_request.h"

#include <gmock/gmock.h>

#include "engine/io/web.h"
#include "tests/support/online_test.h"

namespace tumblo {
namespace {

using server::Response;
using testing::ElementsAre;

constexpr char kPath[] = "/redeem/withdrawal";

// The tip and the record step are plain functions, so what they see is kept here.
std::vector<std::string> tips;
int record_cash = -1;

void KeepTip(std::string_view message) { tips.emplace_back(message); }
void KeepRecord(const PlayerInfo& record) { record_cash = record.cash; }

class PayoutRequests : public OnlineTest {
 protected:
  void SetUp() override { EnterGame(); }

  // Sends it with a good address, and tells whether the game heard of an acceptance.
  bool Accepted(PayoutRequest& request) {
    bool accepted = false;
    EXPECT_TRUE(request.MaySend("ada@mail.com"));
    request.Send(body, {kNoOwner, [&accepted] { accepted = true; }});
    Play("wait 0.1");
    return accepted;
  }

  const RedeemBody body{.targetType = "cash", .targetId = 1, .targetName = "PayPal", .userEmail = "ada@mail.com"};
};

TEST_F(PayoutRequests, OneGoesAtATimeAndEveryOutcomeIsTold) {
  PayoutRequest cash("Cash", &KeepTip);
  EXPECT_FALSE(cash.MaySend("ada@mail"));

  // A reply that is slow to come keeps the next one back; a lost one frees it again.
  traffic.Answer(kPath, {Response::Drop()});
  Web::HoldReplies(true);
  cash.Send(body, {kNoOwner, [] { ADD_FAILURE(); }});
  Play("wait 0.1");
  EXPECT_FALSE(cash.MaySend("ada@mail.com"));
  Web::HoldReplies(false);
  Play("wait 0.1");
  ASSERT_EQ(tips.size(), 3);
  EXPECT_THAT(std::vector(tips.begin(), tips.begin() + 2),
              ElementsAre("Please fill in the correct email!", "Processing, please wait"));
  EXPECT_FALSE(tips[2].empty());

  // The game that does not read the record accepts a reply without one.
  tips.clear();
  traffic.Answer(kPath, {Response::Enciphered(R"({"code":3,"message":"Later"})"),
                         Response::Enciphered(R"({"code":0,"data":null})")});
  EXPECT_FALSE(Accepted(cash));
  EXPECT_TRUE(Accepted(cash));
  EXPECT_THAT(tips, ElementsAre("Cash failed:\nLater", "Cash success"));

  // The one that does needs it, and takes it before it hears of the success.
  tips.clear();
  PayoutRequest card("Exchange", &KeepTip, &KeepRecord);
  traffic.Answer(kPath, {Response::Enciphered(R"({"code":0,"data":null})"),
                         Response::Enciphered(R"({"code":0,"data":{"cash":250}})")});
  EXPECT_FALSE(Accepted(card));
  EXPECT_EQ(record_cash, -1);
  EXPECT_TRUE(Accepted(card));
  EXPECT_EQ(record_cash, 250);
  EXPECT_THAT(tips, ElementsAre("The reply lacks its data", "Exchange success"));
}

}  // namespace
}  // namespace tumblo
