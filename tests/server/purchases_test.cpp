#include "protocol/redeem.h"
#include "protocol/rewards.h"
#include "tests/support/server_test.h"

namespace tumblo::server {
namespace {

constexpr char kPack[] = "tumblo.bundle.starter";
constexpr int kPackTokens = 1000;
constexpr int kPackCash = 100;

class PurchasesTest : public ServerTest {
 protected:
  Reply<PlayerInfo> Report(const char* sku = kPack) {
    return Post("/commodity/ggreport", AndroidPaySuccessReportBody{.skuId = sku, .purchaseToken = "t", .orderId = "1"});
  }
  void Confirm() {
    Post("/commodity/dealOrder", PurchaseCommodityReportBody{.skuId = kPack, .purchaseToken = "t", .orderId = "1"});
  }
  void ReportListed(int tokens = kPackTokens, int cash = kPackCash) {
    Post("/reward/report",
         TumbloReportRewardBody{.action = {.type = "subscription", .tokenIncome = tokens, .cashIncome = cash}});
  }
  int Gained() { return Player().token - tokens_at_start; }

  int tokens_at_start = Player().token;
};

// Each road is the requests that get through, in order; "s" is a new start of the app.
class RoadTest : public PurchasesTest, public testing::WithParamInterface<std::string> {};

TEST_P(RoadTest, APackIsCreditedExactlyOnce) {
  for (const char step : GetParam()) {
    if (step == 'r') Report();
    if (step == 'c') Confirm();
    if (step == 'l') ReportListed();
    if (step == 's') {
      Restart();
      StartData();
    }
  }
  EXPECT_EQ(Gained(), kPackTokens);
  EXPECT_TRUE(StartData().skuRewards.empty());
}

INSTANTIATE_TEST_SUITE_P(, RoadTest,
                         testing::Values("rc", "rrcc", "rcrc", "rscl", "rslc", "rsls", "rscs", "rsscll", "rcsl"),
                         [](const auto& road) { return road.param; });

TEST_F(PurchasesTest, AnOrderServesOnePlayerAndOneProduct) {
  ASSERT_EQ(Report().code, 0);
  EXPECT_NE(Report("tumblo.bundle.royal").code, 0);
  LogIn("second device");
  EXPECT_NE(Report().code, 0);
  Confirm();
  ReportListed();
  EXPECT_EQ(Gained(), 0);
}

TEST_F(PurchasesTest, ASubscriptionPaysOnceOnEachOfItsDays) {
  // A report sent again because its reply was lost is the purchase that it is; once the app has fetched what the
  // subscription brings, the same order is the store restoring it.
  EXPECT_EQ(Report("tumblo.vip.week").data->vipStatus, "new");
  EXPECT_EQ(Report("tumblo.vip.week").data->vipStatus, "new");
  StartData();
  EXPECT_EQ(Report("tumblo.vip.week").data->vipStatus, "resume");
  int days_paid = 0;
  for (int start = 0; start < 30; ++start, hours_since_1970 += 8) {
    for (const PurchasedProductData& order : StartData().skuRewards) {
      const ProduceReward reward = FromJson<ProduceReward>(order.rewardData).value();
      ReportListed(reward.token, reward.cash);
      ++days_paid;
    }
  }
  // Seven days from a noon touch eight dates.
  EXPECT_EQ(days_paid, 8);
  EXPECT_FALSE(StartData().vip);
}

TEST_F(PurchasesTest, AWithdrawalNeedsTheFundsAndIsTakenOnce) {
  const RedeemBody request{.targetType = "cash", .targetId = 1, .userEmail = "ada@mail.com"};
  EXPECT_NE(Post("/redeem/withdrawal", request).code, 0);
  const int cash =
      Post("/reward/report", TumbloReportRewardBody{.action = {.type = "slot", .cashIncome = 25'000}}).data->cash;
  EXPECT_EQ(Post("/redeem/withdrawal", request).data->cash, cash - 10'000);
  EXPECT_NE(Post("/redeem/withdrawal", request).code, 0);
}

}  // namespace
}  // namespace tumblo::server
