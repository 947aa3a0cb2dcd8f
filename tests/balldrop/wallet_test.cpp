// The game data, the wallet, and what the login puts into it.
#include <gmock/gmock.h>

#include "balldrop/config/tumblo_b_config_ctrl.h"
#include "balldrop/config/tumblo_config.h"
#include "balldrop/startup/login_rewards.h"
#include "balldrop/themes/value_save_on_theme_change.h"
#include "balldrop/wallet/tumblo_assets_ctrl.h"
#include "engine/io/prefs.h"
#include "online/clock/server_now_time.h"
#include "online/purchases/shop_ctrl.h"
#include "tests/support/online_test.h"

namespace tumblo {
namespace {

using testing::ElementsAre;

// KeepTwoNumber reads its number as hundredths and drops a last zero but keeps one decimal, so 110
// is 1.1 and 100 is 1.0, while 0 is a bare 0. GoldFormat pads to two digits and groups by
// thousands behind the sign. GetTokenFormat cuts instead of rounding: 1999 is 1K, not 2K.
TEST(Amounts, AreFormattedForTheBoard) {
  const std::tuple<std::string (*)(int), int, const char*> cases[] = {
      {TumbloConfig::KeepTwoNumber, 0, "0"},
      {TumbloConfig::KeepTwoNumber, 100, "1.0"},
      {TumbloConfig::KeepTwoNumber, 110, "1.1"},
      {TumbloConfig::KeepTwoNumber, 5, "0.05"},
      {TumbloConfig::GoldFormat, 5, "05"},
      {TumbloConfig::GoldFormat, -123456, "-123,456"},
      {TumbloConfig::GoldFormat, 1234567, "1,234,567"},
      {TumbloConfig::GetTokenFormat, 999, "999"},
      {TumbloConfig::GetTokenFormat, 1999, "1K"},
      {TumbloConfig::GetTokenFormat, 2500000, "2M"},
  };
  for (const auto& [format, amount, text] : cases) EXPECT_EQ(format(amount), text);
}

class Wallet : public OnlineTest {
 protected:
  struct Ear : Tracked {
    void Hear(int value) { heard.push_back(value); }
    std::vector<int> heard;
  };

  // The login runs before each test body, so amounts that it may have granted are read first and
  // compared as differences where they matter.
  void SetUp() override { EnterGame(); }

  TumbloAssetsCtrl& wallet = TumbloAssetsCtrl::Instance();
};

TEST_F(Wallet, BallsAreToppedUpForTheTimeAwayAndTheCountdownGoesOn) {
  // Counts and times that cannot work become 30 balls and 600 seconds.
  TumbloBConfigCtrl::Instance().SetBaseServerConfig({.incrBallCountdownLeftSeconds = -5});
  // Time away first uses up the stored countdown, then pays a ball for each further 600 seconds.
  // With 100 seconds left and 1000 away, a ball comes at 100 and another at 700, and the remaining
  // 300 leave 300 on the countdown. Reaching 30 balls resets it to 600, and a stock above 30 is
  // kept but does not grow. A negative time away counts as none, a debt as zero balls, and
  // negative seconds left as a countdown that has just ended.
  const struct {
    int stored;
    int seconds_left;
    int away;
    int balls;
    int countdown;
  } cases[] = {
      {25, 600, 1000, 26, 200},
      // The countdown had little left when the balls were stored.
      {25, 100, 1000, 27, 300},
      {25, 100, 50, 25, 50},
      {25, 600, 3000, 30, 600},
      {25, 300, -5, 25, 300},
      {40, 600, 9000, 40, 600},
      // A damaged store may hold a debt, or any number of seconds.
      {-7, 600, 1000, 1, 200},
      {25, INT32_MIN, 1000, 27, 200},
  };
  for (const auto& [stored, seconds_left, away, balls, countdown] : cases) {
    Prefs::SetInt("userball", stored);
    Prefs::SetInt("incrballleftsecond", seconds_left);
    // Set before InitAssets, which works out the balls from these three stored values. An away of
    // -5 puts the stored moment in the future, as a clock that was set back would.
    Prefs::SetInt("userouttime", ServerNowTime::Instance().GetSeconds() - away);
    wallet.InitAssets({});
    EXPECT_EQ(wallet.GetAssets("ball"), balls) << stored << " " << away;
    // Stored at once with the moment, so that a second start counts only the time since this one.
    EXPECT_EQ(Prefs::GetInt("userball"), balls);
    EXPECT_EQ(Prefs::GetInt("userouttime"), ServerNowTime::Instance().GetSeconds());
    EXPECT_EQ(Prefs::GetInt("incrballleftsecond"), countdown) << stored << " " << away;
    // The countdown shown in the game is -1 while the stock is full, although the stored one stays
    // at 600.
    EXPECT_EQ(ValueSaveOnThemeChange::ADD_BALL_TIME_DOWN_Now, balls < 30 ? countdown : -1);
  }
  Prefs::SetInt("usertools", -3);
  wallet.InitAssets({});
  EXPECT_EQ(wallet.GetAssets("popTools"), 0);
}

TEST_F(Wallet, ListenersFollowAmountsAndNewKindsOfFruit) {
  Ear props;
  Ear kinds;
  wallet.InitAssets({.fruitData = {.fruit3 = 2}});
  wallet.RegistAeestsCalls("popTools", {&props, &Ear::Hear});
  // Registering reports the current amount at once, which gives the two zeros. The second
  // registration must not add a second listener, or the 3 and the 2 would each be heard twice.
  wallet.RegistAeestsCalls("popTools", {&props, &Ear::Hear});
  wallet.RegistAeestsCalls({&kinds, &Ear::Hear});
  wallet.AssetsChanges("popTools", 3, true);
  wallet.AssetsChanges("popTools", 1, false);
  // One more of a fruit that is already held leaves the number of kinds at 1, so this listener
  // hears nothing. The first fruit24 makes it 2.
  wallet.AssetsChanges(3, 1, true);
  wallet.AssetsChanges(TumbloAssetsCtrl::GetClientFruitTypesIndex("fruit24"), 1, true);
  wallet.RemoveAllAeestsCalls();
  // This brings the kinds down from 2 to 1. It comes after the removal, so neither listener may
  // hear of it.
  wallet.FruitCashReduce();

  EXPECT_THAT(props.heard, ElementsAre(0, 0, 3, 2));
  EXPECT_THAT(kinds.heard, ElementsAre(1, 2));
  EXPECT_EQ(Prefs::GetInt("usertools"), 2);
  EXPECT_EQ(wallet.GetAllGetFruitsTypes(), 1);
}

TEST_F(Wallet, OnlyALargeGainAsksForARatingAndNotSoonAfterARefusal) {
  TumbloConfig::CAN_RATE = true;
  TumbloConfig::RATE_TOKENS_LIMIT = 100;
  TumbloConfig::RATE_TIME_SPACE = 3'600'000;
  int asked = 0;
  wallet.rating_due.Add({kNoOwner, [&] { ++asked; }});
  wallet.AssetsChanges("token", 99, true);
  // A loss does not count, however large: 500 is above the limit of 100 but is taken away. The
  // gain of 99 just misses the limit, and the gain of 100 meets it.
  wallet.AssetsChanges("token", 500, false);
  wallet.AssetsChanges("token", 100, true);
  // The refusal falls between the gain that asks and the moment of asking, about two seconds
  // later. The first request still comes, so the refusal is weighed when tokens are gained and
  // stops just the second one.
  Prefs::SetFloat("ratecancel", static_cast<float>(ServerNowTime::Instance().GetTimeStamp()));
  wallet.AssetsChanges("token", 100, true);
  Play("wait 1.9");
  EXPECT_EQ(asked, 0);
  Play("wait 0.2");
  EXPECT_EQ(asked, 1);
}

TEST_F(Wallet, MoreGameDataIsAskedForOnceAtATime) {
  int batches = 0;
  TumbloBConfigCtrl& config = TumbloBConfigCtrl::Instance();
  config.applied.Add({kNoOwner, [&](const TumbloBaseData& data) { batches += !data.bottles.empty(); }});
  // The first answer succeeds but brings no bottles, so it adds nothing to batches. It must still
  // end the request, or the second round could not send its own and bring the one batch that is
  // counted.
  traffic.Answer("/ball/gameData", {server::Response::Enciphered(R"({"code":0,"data":{}})")});
  for (int round = 0; round < 2; ++round) {
    config.RefershServerConfig();
    // Asked while the first request is under way, so it must not send another: two rounds of two
    // calls make two requests.
    config.RefershServerConfig();
    Play("wait 0.1");
  }
  EXPECT_EQ(traffic.Count("/ball/gameData"), 2);
  EXPECT_EQ(batches, 1);
}

TEST_F(Wallet, UndeliveredPurchasesAreConfirmedAndASubscriptionPaysOnceADay) {
  const Nullable<ProduceConfigurations> catalogue = *ShopCtrl::Instance().GetData();
  const PurchasedProductData vip{
      .rewardData = R"({"ball":10})", .skuId = catalogue->buySubscriptionSkus.at(0).skuId, .skuType = "cycle"};
  TumbloConfig::USER_IS_VIP = true;
  const int balls = wallet.GetAssets("ball");
  // The subscription is listed twice but pays its 10 balls once, and the single purchase adds 5,
  // hence 15. The entry that cannot be parsed must not keep the one after it from being handled.
  LoginRewards::HandlePurchaseData(catalogue, {vip,
                                               vip,
                                               {.rewardData = R"({"ballType":"lime"})"},
                                               {.rewardData = "garbled"},
                                               {.rewardData = R"({"ball":5,"freePropsTimes":2})", .skuType = "once"}});
  Play("wait 0.1");

  EXPECT_EQ(traffic.Count("/commodity/dealOrder"), 3);
  EXPECT_EQ(wallet.GetAssets("ball"), balls + 15);
  EXPECT_EQ(Prefs::GetInt("userball"), balls + 15);
  EXPECT_EQ(wallet.GetAssets("popTools"), 2);
  EXPECT_THAT(TumbloConfig::ballThemes, testing::Contains("lime"));
  EXPECT_EQ(LoginRewards::vipLoginRewardData.value().ball, 10);
}

// A refresh can list an order whose confirmation is still on its way, and a start one whose confirmation was lost.
TEST_F(Wallet, AnOrderListedAgainIsConfirmedAgainButNotGivenAgain) {
  const PurchasedProductData pack{.rewardData = R"({"ball":5,"token":7})", .skuType = "once", .orderId = "GPA.1"};
  const int balls = wallet.GetAssets("ball");
  const int tokens = wallet.GetAssets("token");
  // Both listings are handled before any time passes, so the second comes while the first
  // confirmation is unanswered. Each sends a confirmation, but the balls and tokens are added
  // once.
  for (int listed = 0; listed < 2; ++listed) LoginRewards::HandlePurchaseData({}, {pack});
  Play("wait 0.1");
  EXPECT_EQ(traffic.Count("/commodity/dealOrder"), 2);
  EXPECT_EQ(std::pair(wallet.GetAssets("ball"), wallet.GetAssets("token")), std::pair(balls + 5, tokens + 7));
  // The order's id is kept in the store, so that a later start can also tell that it was given.
  EXPECT_THAT(Prefs::GetString("grantedOrders"), testing::HasSubstr("GPA.1"));
}

TEST_F(Wallet, TheDailyRewardSkipsTheFirstStartAndThenComesOnceADay) {
  EXPECT_TRUE(TumbloConfig::IS_NEW_USER);
  EXPECT_FALSE(Prefs::HasKey("dayreward"));
  std::vector<int> props;
  // SetUp was the first start and left no day behind. The first call here pays, the second comes a
  // second later on the same day and pays nothing, and 86400 seconds later the next one is due.
  for (const char* pause : {"skip 1", "skip 1", "skip 86400"}) {
    Play(pause);
    LoginRewards::SetDailyReward(R"({"freePropsTimes":1})");
    props.push_back(wallet.GetAssets("popTools"));
  }
  EXPECT_THAT(props, ElementsAre(1, 1, 2));
  EXPECT_FALSE(TumbloConfig::IS_NEW_USER);
}

}  // namespace
}  // namespace tumblo
