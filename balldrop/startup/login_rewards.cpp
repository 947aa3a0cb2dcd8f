/*
 * Turns the purchases and the daily reward that come with the start of the game into changes of
 * the wallet. HandlePurchaseData adds up what the orders bring, grants the sum once, saves the
 * settings store and only then confirms the orders. SetDailyReward checks the stored day before it
 * gives anything. Both grant through AddUserAssets, which also reports the tokens and cash, by a
 * different call for each source.
 */
#include "balldrop/startup/login_rewards.h"

#include <algorithm>

#include "balldrop/config/tumblo_config.h"
#include "balldrop/reports/tumblo_rr_ctrl.h"
#include "balldrop/wallet/tumblo_assets_ctrl.h"
#include "engine/io/prefs.h"
#include "framework/core/looper.h"
#include "framework/core/saturate.h"
#include "online/analytics/social_sdk.h"
#include "online/clock/server_now_time.h"
#include "online/login/login_helper.h"
#include "online/purchases/granted_orders.h"
#include "online/purchases/shop_ctrl.h"

namespace tumblo {
namespace {

// The key of a reward that is a ball skin.
constexpr char BALL_SKIN_NAME[] = "ballType";

template <class Reward>
std::optional<Reward> ReadReward(std::string_view text) {
  const std::optional<Reward> reward = FromJson<Reward>(text);
  if (!reward) Log::Warning("A reward from the server cannot be read: {}", text);
  return reward;
}

// A skin that is already owned is not added again, so the same purchase may come in at each start.
void OwnBallSkin(std::string_view reward_text) {
  const auto skin = ReadReward<VirtualProduceReward>(reward_text);
  auto& owned = TumbloConfig::ballThemes;
  if (skin && std::ranges::count(owned, skin->ballType.Str()) == 0) owned.push_back(skin->ballType);
}

bool IsVipProduct(const Nullable<ProduceConfigurations>& catalogue, const std::string& sku_id) {
  const bool listed = catalogue && !catalogue->buySubscriptionSkus.empty();
  return sku_id == (listed ? catalogue->buySubscriptionSkus.front().skuId.Str() : LoginHelper::PRODUCT_TYPE_SUB);
}

}  // namespace

void LoginRewards::HandlePurchaseData(const Nullable<ProduceConfigurations>& produceConfigurations,
                                      const std::vector<PurchasedProductData>& purchasedDatas) {
  ProduceReward total;
  // These point into purchasedDatas, which must stay unchanged until the reports at the end have
  // been sent.
  std::vector<const PurchasedProductData*> confirmed;
  for (const PurchasedProductData& purchase : purchasedDatas) {
    // Skins are told apart by the key in the raw text, before it is read as an ordinary reward.
    // They skip the list of confirmed orders as well.
    if (purchase.rewardData.Str().find(BALL_SKIN_NAME) != std::string::npos) {
      OwnBallSkin(purchase.rewardData);
      continue;
    }
    // What cannot be granted is not confirmed either, so it stays on the server.
    const auto reward = ReadReward<ProduceReward>(purchase.rewardData);
    if (!reward) continue;
    // Listed before the checks below, so an order that gives nothing more, because it was given
    // earlier or its subscription has paid today, is still confirmed.
    confirmed.push_back(&purchase);
    const std::string& order_id = purchase.orderId.Str();
    if (GrantedOrders::InThisRun(order_id)) continue;
    if (GrantedOrders::OnDevice(order_id)) {
      // Given before the app last closed, and its confirmation lost. The balls and props are on this device already;
      // the tokens and cash are the server's, which counts them once it hears the order confirmed.
      total.token = SaturatedSum(total.token, reward->token);
      total.cash = SaturatedSum(total.cash, reward->cash);
      GrantedOrders::Count(order_id);
      continue;
    }
    // Stands after the order checks, so that an order given before does not ask for today's claim
    // again.
    if (purchase.skuType == LoginHelper::PRODUCT_TYPE_SUB && !ShopCtrl::ClaimToday(purchase.skuId)) continue;

    // Orders are summed before the wallet is touched: two of 100 and 50 tokens make one grant and
    // one report of 150.
    total.ball = SaturatedSum(total.ball, reward->ball);
    total.token = SaturatedSum(total.token, reward->token);
    total.cash = SaturatedSum(total.cash, reward->cash);
    total.freePropsTimes = SaturatedSum(total.freePropsTimes, reward->freePropsTimes);
    GrantedOrders::Remember(order_id);
    if (TumbloConfig::USER_IS_VIP && IsVipProduct(produceConfigurations, purchase.skuId)) vipLoginRewardData = reward;
  }
  Looper::Log("purchaseAddBalls -->{} purchaseAddTokens -->{} purchaseAddCashs -->{} purchaseAddTools -->{}",
              total.ball, total.token, total.cash, total.freePropsTimes);
  AddUserAssets(total, Source::Purchases);
  // What was given, and the note of it, reach the disk before the server can hear an order confirmed.
  Prefs::Save();
  for (const PurchasedProductData* purchase : confirmed) {
    LoginHelper::PurchaseRewardReport(purchase->skuId, purchase->purchaseToken, purchase->orderId);
  }
}

void LoginRewards::SetDailyReward(std::string_view dailyReward) {
  // A missing key reads as -1 and marks the first start. That start returns before the day is
  // noted, so a second start on the same day can already bring the daily reward.
  TumbloConfig::IS_NEW_USER = Prefs::GetInt(TumbloConfig::OLD_USER_STORE_NAME, -1) == -1;
  if (TumbloConfig::IS_NEW_USER) {
    SocialSDK::GetInstance().LogCompleteRegistrationEvent("new_USER");
    Prefs::SetInt(TumbloConfig::OLD_USER_STORE_NAME, 1);
    return;
  }
  const std::string today = ServerNowTime::Instance().GetToday();
  if (dailyReward.empty() || Prefs::GetString(TumbloConfig::FREE_GIVE_TOOLS_DAY_STORE_NAME) == today) return;
  const auto reward = ReadReward<ProduceReward>(dailyReward);
  if (!reward) return;
  // Noted only once the reward has been read, so an unreadable one leaves the day open for another
  // try.
  Prefs::SetString(TumbloConfig::FREE_GIVE_TOOLS_DAY_STORE_NAME, today);
  AddUserAssets(*reward, Source::DailyReward);
}

void LoginRewards::AddUserAssets(const ProduceReward& reward, Source source) {
  TumbloAssetsCtrl::Instance().Grant(reward);
  // Balls and props are not reported: a reward of 5 balls and nothing else ends here.
  if (reward.token <= 0 && reward.cash <= 0) return;
  if (source == Source::DailyReward) return TumbloRRCtrl::PurchaseSubscriptionReport(reward.token, reward.cash);
  TumbloRRCtrl::PurchaseGrantReport(reward.token, reward.cash);
}

}  // namespace tumblo
