// Purchases, videos and the SDK bridges in the whole app, against its own server.
#include <gmock/gmock.h>

#include "balldrop/wallet/tumblo_assets_ctrl.h"
#include "framework/config/shared_config.h"
#include "online/ads/rewrad_video_ads_manager.h"
#include "online/analytics/social_sdk.h"
#include "online/events/tumblo_event_report.h"
#include "online/notifications/notification_manager.h"
#include "online/purchases/iap_manager.h"
#include "online/purchases/shop_ctrl.h"
#include "tests/support/online_test.h"
#include "tests/support/stand_ins.h"

namespace tumblo {
namespace {

using server::Response;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;

constexpr char kReport[] = "/commodity/ggreport";
constexpr char kConfirm[] = "/commodity/dealOrder";

class ServicesTest : public OnlineTest {
 protected:
  // GetData's result is dereferenced unchecked, so the tests ask for the catalogue only after
  // EnterGame.
  static const ProduceConfigurations& Catalogue() { return *ShopCtrl::Instance().GetData(); }
  // The reward travels as JSON text inside the product, so it needs a parse of its own.
  static ProduceReward RewardOf(const ProductData& product) { return *FromJson<ProduceReward>(product.rewardData); }
  // Everything that a purchase can bring, in one figure.
  static int Worth(const ProduceReward& reward) {
    return reward.ball + reward.token + reward.cash + reward.freePropsTimes;
  }
  // Adds up the same four kinds as Worth, with popTools standing against freePropsTimes. A
  // purchase must therefore raise this figure by exactly the Worth of its reward, though the sum
  // can't tell which kind was paid.
  static int Wallet() {
    int sum = 0;
    for (const char* asset : {"ball", "token", "cash", "popTools"})
      sum += TumbloAssetsCtrl::Instance().GetAssets(asset);
    return sum;
  }

  void Buy(const ProductData& product) {
    IAPManager::GetInstance().DoBuyProduct(product.skuId);
    ConfirmPurchase(app);
    Play("wait 0.3");
  }

  DesktopPlatform& platform = app.Platform();
};

TEST_F(ServicesTest, VideoOfTheServersPlacementsPaysItsReward) {
  EnterGame();
  RewradVideoAdsManager& ads = RewradVideoAdsManager::GetInstance();
  std::vector<std::string> rewards;
  ads.AdsShowSuccessCall = {kNoOwner, [&](const std::string& id) { rewards.push_back(id); }};
  ads.LoadAds();
  // Loading is not instant: the wait gives a video time to arrive, without which ShowRewardAds
  // would have nothing to show.
  Play("wait 0.2");
  ASSERT_TRUE(ads.ShowRewardAds());
  Play("wait 1.5");
  Picture("sample_video");
  Play("until SampleVideo/earned\nwait 0.4");
  Picture("sample_video_earned");
  WatchVideo(app);
  EXPECT_THAT(rewards, ElementsAre("sample-admob"));
}

TEST_F(ServicesTest, PackIsReportedUntilTheServerAnswersAndGrantedOnce) {
  EnterGame();
  const ProductData& pack = Catalogue().buyOnceSkus.at(0);
  const int before = Wallet();
  IAPManager& store = IAPManager::GetInstance();
  // An unknown product must not reach the store, and neither must a second order while the first
  // is still open. Only one of these three calls is therefore counted as a Buy below.
  store.DoBuyProduct("unknown");
  store.DoBuyProduct(pack.skuId);
  store.DoBuyProduct(pack.skuId);
  Play("wait 0.5\nexpect PurchaseSheet/price " + pack.priceString.Str());
  Picture("purchase_sheet");
  CancelPurchase(app);
  EXPECT_THAT(platform.store.Calls("Buy"), SizeIs(1));

  // Neither scripted reply settles the purchase: the first is a plain failure, the second has code
  // 0 but carries no data. Each leads to one more report.
  traffic.Answer(kReport, {Response::Status(503), Response::Enciphered(R"({"code":0})")});
  Buy(pack);
  // The repeats come after a quarter of a second, and then after half a second more.
  Play("wait 0.5");
  // Buy has already waited 0.3 seconds, so 0.8 have gone by, just past the second repeat at 0.25 +
  // 0.5 = 0.75. All three reports and the single confirmation must have the same body, byte for
  // byte.
  EXPECT_THAT(traffic.Bodies(kReport), testing::AllOf(SizeIs(3), Each(traffic.Bodies(kConfirm).at(0))));
  EXPECT_EQ(traffic.Count(kConfirm), 1);
  EXPECT_EQ(Wallet(), before + Worth(RewardOf(pack)));
  EXPECT_THAT(platform.store.Calls("Complete"), SizeIs(1));

  // The purchase's event, which holds the receipt, is logged on its way to the SDKs.
  TumbloEventReport::Instance().WaitReport(false);
  Play("wait 0.5");
  // The event is logged once by name, but the text of the purchase token must not come with it.
  EXPECT_EQ(log.Count("Dovrin_Pay_Success"), 1);
  EXPECT_EQ(log.Count("test-token"), 0);
}

TEST_F(ServicesTest, SpinPackIsGrantedAndTheNextReceiptInheritsNothingFromIt) {
  EnterGame();
  const ProductData& spins = Catalogue().buySlotsSkus.at(0);
  // Worked out before Buy, because Wallet reads the live balance and would already include the
  // reward afterwards.
  const int expected = Wallet() + Worth(RewardOf(spins));
  Buy(spins);
  EXPECT_EQ(Wallet(), expected);

  // A receipt that no purchase asked for. Payload is JSON written as text, and its json field is
  // text once more, here an object without any fields.
  platform.store.Deliver({spins.skuId, R"({"Payload":"{\"json\":\"{}\"}"})"});
  Play("until Tip/ok");
  // Values left over from the spin pack's receipt would show up here in place of the two nulls.
  EXPECT_THAT(traffic.Bodies(kReport).back(), EndsWith(R"("purchaseToken":null,"orderId":null})"));
  EXPECT_EQ(Wallet(), expected);
}

TEST_F(ServicesTest, SubscriptionArrivesByRefreshAndPaysOnceADay) {
  EnterGame();
  const ProductData& vip = Catalogue().buySubscriptionSkus.at(0);
  const int before = Wallet();
  // The first reply to the report gets lost, so the reward is still not in the wallet 2.3 seconds
  // after the purchase is confirmed (0.3 in Buy and 2 here).
  traffic.LoseReplies(kReport, 1);
  Buy(vip);
  Play("wait 2");
  EXPECT_EQ(Wallet(), before);
  Play("until Tip/ok 2\nwait 0.4\nexpect commontitle Purchase Successful\ntap Tip/ok");
  EXPECT_TRUE(SharedConfig::USER_IS_VIP);

  Buy(vip);
  Play("until Tip/ok 4\nwait 0.4\nexpect commontitle Renew Successful\ntap Tip/ok");
  IAPManager::GetInstance().DoRestoreBuy();
  Play("until Tip/ok 4\nexpect commontitle Resume Purchase");
  // The same subscription has now come as a purchase, a renewal and a restore, each with its own
  // title, yet the wallet has grown by one reward only.
  EXPECT_EQ(Wallet(), before + Worth(RewardOf(vip)));
}

TEST_F(ServicesTest, GameStartsWithoutAStoreAndShowsDollarPrices) {
  // Scripted before EnterGame, so that the failure is in place by the time the game starts its
  // store.
  platform.store.Script("Start", {.fail = true});
  EnterGame();
  const ProductData& pack = Catalogue().buyBallSkus.at(0);
  // With no store to give a local price, the text is made from the catalogue's number with two
  // decimals: 2 becomes $2.00.
  EXPECT_EQ(pack.priceString.Str(), fmt::format("${:.2f}", pack.price));
  IAPManager::GetInstance().DoBuyProduct(pack.skuId);
  EXPECT_THAT(platform.store.Calls("Buy"), SizeIs(0));
}

TEST_F(ServicesTest, PushTokenAndAttributionAreBoundWheneverTheyCome) {
  // The push token may come on a thread other than the main one, and it has to be bound all the
  // same.
  platform.analytics.Script("ListenForPush", {.other_thread = true});
  EnterGame();
  EXPECT_EQ(traffic.Count("/account/bindAppsflyer"), 1);
  EXPECT_THAT(platform.analytics.Calls("Subscribe"), ElementsAre("/topics/game_active_users"));

  // The first attempt to bind the renewed token fails, so it is sent again. That makes three
  // bodies: the token from the start, then the renewed one twice.
  traffic.Answer("/push/tokenBind", {Response::Status(503)});
  platform.analytics.RenewToken("renewed");
  platform.attribution.Attribute({.network = "N", .tracker_token = "T"});
  Play("wait 0.3");
  const auto renewed = HasSubstr(R"("token":"renewed")");
  EXPECT_THAT(traffic.Bodies("/push/tokenBind"), ElementsAre(HasSubstr("sample-push"), renewed, renewed));
  // Index 0 is the binding made at the start, index 1 the one that Attribute causes. The
  // attribution is JSON text inside the body, and fields that were not given are written as null.
  EXPECT_EQ(FromJson<BindAppsFlyerBody>(traffic.Bodies("/account/bindAppsflyer").at(1))->appsflyer.Str(),
            R"({"adid":null,"network":"N","adgroup":null,"campaign":null,"creative":null,"clickLabel":null,)"
            R"("trackerName":null,"trackerToken":"T"})");
}

TEST_F(ServicesTest, SocialLoginFailsSilentlyAndSucceedsOnce) {
  SocialSDK& social = SocialSDK::GetInstance();
  std::vector<std::string> tokens;
  social.SocialLoginSuccess = {kNoOwner, [&](const std::string& token) { tokens.push_back(token); }};
  // A failed login, a first success and a second one. A single token at the end means that neither
  // the failure nor the repeat reached the callback.
  for (const bool fail : {true, false, false}) {
    platform.social.Script("LogIn", {.fail = fail});
    social.SocialLogin();
    Play("wait 0.1");
  }
  EXPECT_THAT(tokens, ElementsAre(platform.social.AccessToken()));
}

TEST_F(ServicesTest, StandingNotificationNeedsTheServiceButNotItsPicture) {
  const PushNotification push{.image = "abc", .title = "T", .body = "B"};
  // The same notification is set before the focus goes and again after it, and only one may reach
  // Android.
  NotificationManager::Instance().SetLivingNotification(push);
  Play("wait 0.1\nfocus off\nwait 0.1");
  NotificationManager::Instance().SetLivingNotification(push);
  Play("wait 0.1");
  // The test never puts a picture at this path, yet the notification must go out with it.
  const std::string image = folder.Path() / "1099313834.jpg";
  EXPECT_THAT(platform.android.Calls("sendNotification"),
              ElementsAre(HasSubstr(".setTitle(T).setBody(B).setImgPath(" + image + ")")));
}

TEST_F(ServicesTest, ToastAndShareAreDrawnOverTheGame) {
  const std::filesystem::path picture = folder.Path() / "MyRank.png";
  // The shot is written first, because the share notice needs a real file to point to.
  Play("wait 1");
  driver.Shot(picture);
  // Shared before the game is entered, so the notice has to be still on the screen after
  // EnterGame.
  platform.android.Share({"Share Your VS Rank", "Can you beat my score?", picture, "image/png"});
  EnterGame();
  Picture("share_notice");
  platform.android.ShowToast("No video is ready yet. Please try again soon.");
  Play("tap ShareNotice/done\nwait 0.5\nuntil AndroidToast 0");
  Picture("android_toast");
  EXPECT_FALSE(IsShown("ShareNotice"));
}

}  // namespace
}  // namespace tumblo
