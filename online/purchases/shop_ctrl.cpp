/*
 * Fetches the catalogue, starts the store with it, and takes a purchase from its receipt to its
 * reward. A store purchase passes through BuyProductSuccess, AndroidPayReport and
 * ReportSuccessCall, which either fetches the start-of-game data again or grants the product here.
 * Purchases without the store join that path with no Purchase to complete. Granting looks products
 * up in `configurations`, so the catalogue must have arrived by then. GrantedOrders guards store
 * orders against being given twice, while ClaimToday limits a subscription to one reward a day.
 */
#include "online/purchases/shop_ctrl.h"

#include "engine/io/prefs.h"
#include "framework/config/shared_config.h"
#include "framework/text/lanuage.h"
#include "framework/timing/game_util.h"
#include "online/analytics/attribution_event_report.h"
#include "online/clock/server_now_time.h"
#include "online/login/login_helper.h"
#include "online/online_game.h"
#include "online/purchases/granted_orders.h"
#include "online/purchases/iap_manager.h"

namespace tumblo {
namespace {

// The server needs a moment to book a subscription.
constexpr float kRefreshDelay = 3;

// Ties the server's word for a subscription's purchase to the title of the tip and the key of its
// translated text.
struct SubscriptionTip {
  const char* state;
  const char* title;
  const char* text_key;
};

constexpr SubscriptionTip kSubscriptionTips[] = {
    {ShopCtrl::SUB_NEW, "Purchase Successful", "Shop_SubNewDic"},
    {ShopCtrl::SUB_RENEW, "Renew Successful", "Shop_SubRenewDic"},
    {ShopCtrl::SUB_RESUME, "Resume Purchase", "Shop_SUB_ResumeDic"},
};

// A receipt's payload is a JSON text, which holds the purchase data as yet another.
struct ReceiptPayload {
  RECORD;
  FIELD(OptionalText, json);
};

struct PurchaseData {
  RECORD;
  FIELD(OptionalText, orderId);
  FIELD(OptionalText, purchaseToken);
};

// What the receipt lacks stays null, and the server judges the rest.
PurchaseData ReadReceipt(std::string_view receipt) {
  // Three layers are opened in turn: the receipt, the text in its Payload, and the text in that
  // one's json. A layer that cannot be read becomes an empty record, so the next finds nothing and
  // the result keeps its defaults.
  const auto envelope = FromJson<PayReceiptsData>(receipt).value_or(PayReceiptsData());
  const auto payload = FromJson<ReceiptPayload>(envelope.Payload).value_or(ReceiptPayload());
  return FromJson<PurchaseData>(payload.json).value_or(PurchaseData());
}

// The result points into `products`, so it lasts only as long as that list is kept unchanged.
const ProductData* Find(const std::vector<ProductData>& products, std::string_view skuId) {
  const auto found = std::ranges::find(products, skuId, [](const auto& product) { return product.skuId.Str(); });
  return found == products.end() ? nullptr : &*found;
}

void ShowRefusal(const Verdict& refusal) { OnlineGame::Current().ShowTip(refusal.message, "Tip"); }

}  // namespace

// --- The catalogue

void ShopCtrl::SetData(const ProduceConfigurations& catalogue) {
  configurations = std::make_shared<ProduceConfigurations>(catalogue);
  IAPManager& store = IAPManager::GetInstance();
  // Set before the store starts, because a starting store hands over purchases that were never
  // completed. With no receiver, IAPManager would complete them at once and their rewards would be
  // lost.
  store.IAP_PurchaseSuccessed = {this, &ShopCtrl::BuyProductSuccess};
  store.InitializeIPA(configurations);
}

void ShopCtrl::GetServer() {
  if (isRefreshing || configurations) return;
  isRefreshing = true;
  const auto keep = [this](const Outcome<ProduceConfigurations>& outcome) {
    // Cleared whatever the outcome, so that a later GetServer can try again after a failure.
    isRefreshing = false;
    if (!outcome.Ok()) return;
    Log::Info("Catalogue: {}", ToJson(outcome.data));
    SetData(outcome.data);
  };
  Request<ProduceConfigurations>("/commodity/gglist").Send({this, keep});
}

const ProductData* ShopCtrl::GetProductDataGetProductData(std::string_view skuId) const {
  if (!configurations) return nullptr;
  const ProduceConfigurations& all = *configurations;
  // The first list that holds the id wins, which matters to ClientDoPaySuccessReport when it asks
  // whether a product is virtual.
  for (const auto* list : {&all.buySubscriptionSkus, &all.buyOnceSkus, &all.virtualSkus, &all.buySlotsSkus}) {
    if (const ProductData* product = Find(*list, skuId)) return product;
  }
  return nullptr;
}

// --- Reporting a purchase

void ShopCtrl::BuyProductSuccess(const std::string& skuId, const std::string& receipt) {
  const PurchaseData data = ReadReceipt(receipt);
  const Purchase bought{skuId, receipt};
  // The store hands over again what it was not told was taken. An order that this device has given has been
  // confirmed, or is confirmed whenever the server lists it, so the store only has to forget it.
  if (GrantedOrders::OnDevice(data.orderId.Str())) return IAPManager::CompletePurchase(bought);
  AndroidPayReport(ReportKind::IAP_CALL_REPORT,
                   {.skuId = skuId, .purchaseToken = data.purchaseToken, .orderId = data.orderId}, bought);
}

void ShopCtrl::AndroidBuyProductSuccess(const std::string& skuId, const std::string& orderId,
                                        const std::string& purchaseToken) {
  AndroidPayReport(ReportKind::SELF_CALL_REPORT, {.skuId = skuId, .purchaseToken = purchaseToken, .orderId = orderId});
}

void ShopCtrl::AndroidPayReport(ReportKind type, const AndroidPaySuccessReportBody& order,
                                const std::optional<Purchase>& bought) {
  // The order and the purchase are captured by value, as the answer can come long after the
  // caller's own have gone.
  const auto go_on = [this, type, order, bought](const Outcome<PlayerInfo>& outcome) {
    if (outcome.Refused()) {
      // The server will not take it, however often it is handed over.
      if (bought) IAPManager::CompletePurchase(*bought);
      return ShowRefusal(outcome);
    }
    ReportSuccessCall(outcome.data.callBaseDataApi, outcome.data.vipStatus, type, order, bought);
  };
  Request<PlayerInfo>("/commodity/ggreport", order).SendUntilAnswered({this, go_on});
}

void ShopCtrl::IosBuyProductSuccess(const std::string& store, const std::string& transactionId,
                                    const std::string& payload) {
  const auto go_on = [this](const Outcome<IosPayReportBackData>& outcome) {
    if (outcome.Refused()) return ShowRefusal(outcome);
    const IosPayReportBackData& data = outcome.data;
    // The product, token and order id come from the reply, since the request carries only the
    // store's transaction.
    ReportSuccessCall(data.callBaseDataApi, data.vipStatus, ReportKind::SELF_CALL_REPORT,
                      {.skuId = data.skuId, .purchaseToken = data.purchaseToken, .orderId = data.orderId},
                      std::nullopt);
  };
  const IosPaySuccessReportBody body{.store = store, .transactionId = transactionId, .payload = payload};
  Request<IosPayReportBackData>("/commodity/iosreport", body).SendUntilAnswered({this, go_on});
}

IosPaySuccessReportBody ShopCtrl::SetIosReportData(std::string_view receipt) {
  const auto data = FromJson<PayReceiptsData>(receipt).value_or(PayReceiptsData());
  return {.store = data.Store, .transactionId = data.TransactionID, .payload = data.Payload};
}

void ShopCtrl::ReportSuccessCall(bool callBaseDataApi, const std::string& state, ReportKind type,
                                 const AndroidPaySuccessReportBody& order, const std::optional<Purchase>& bought) {
  // Does nothing for a purchase that did not come from the store. It runs within this call, so
  // capturing by reference is enough.
  const auto complete = [&bought] {
    if (bought) IAPManager::CompletePurchase(*bought);
  };
  if (callBaseDataApi) {
    complete();  // the server has the order, and delivers it with the start-of-game data
    return CallBaseData(state, true);
  }
  // Without a product there is nothing to grant, but the purchase is still completed, or the store
  // would keep handing it over.
  if (order.skuId.IsEmpty()) return complete();
  // These orders are granted without being noted in GrantedOrders or confirmed to the server.
  if (type == ReportKind::SELF_CALL_REPORT) return ClientDoPaySuccessReport(order.skuId, order.orderId);

  // The order is given and noted in one step, and both are on disk before the store forgets the purchase and before
  // the server hears it confirmed. Wherever the app is killed, the order is then given once, and confirmed again for
  // as long as the server lists it.
  const std::string& order_id = order.orderId.Str();
  if (!GrantedOrders::InThisRun(order_id) && !GrantedOrders::OnDevice(order_id)) {
    ClientDoPaySuccessReport(order.skuId, order.orderId);
    GrantedOrders::Remember(order_id);
  }
  Prefs::Save();
  complete();
  LoginHelper::PurchaseRewardReport(order.skuId, order.purchaseToken, order.orderId);
}

// --- Granting it

void ShopCtrl::ClientDoPaySuccessReport(const std::string& skuId, const std::string& orderId) {
  const ProductData* product = GetProductDataGetProductData(skuId);
  if (!product) return Log::Warning("The purchased product \"{}\" is not in the catalogue", skuId);
  // Compares addresses, not ids: they match only if the lookup above found the product in
  // virtualSkus itself. A virtual product is granted by the game directly and is not reported as
  // revenue.
  if (product == Find(configurations->virtualSkus, skuId)) return OnlineGame::Current().GrantVirtualProduct(*product);

  AttributionEventReport::GetInstance().PurchaseEvent(skuId, product->price, orderId);
  OnBuyMoneyProductSuccess(*product);
}

void ShopCtrl::OnBuyMoneyProductSuccess(const ProductData& product) {
  // VIP is set before the daily check, so it is switched on even when today's reward has already
  // been claimed.
  if (Find(configurations->buySubscriptionSkus, product.skuId)) SharedConfig::USER_IS_VIP = true;
  // ClaimToday records the claim as it checks, so it must be asked only for subscriptions; a
  // consumable can pay several times a day.
  if (product.skuType == LoginHelper::PRODUCT_TYPE_SUB && !ClaimToday(product.skuId)) return;

  const std::optional<ProduceReward> reward = FromJson<ProduceReward>(product.rewardData);
  if (!reward) return Log::Warning("The reward of the product \"{}\" cannot be read", product.skuId);
  OnlineGame::Current().GrantPurchase(*reward);
}

// The product id is itself the settings key, and its value is the last day claimed. The first call
// of a day finds another day's text or none, stores today's and returns true; a second call finds
// today's and returns false.
bool ShopCtrl::ClaimToday(const std::string& skuId) {
  const std::string today = ServerNowTime::Instance().GetToday();
  if (Prefs::GetString(skuId) == today) return false;
  Prefs::SetString(skuId, today);
  return true;
}

// --- The refresh after a subscription

void ShopCtrl::CallBaseData(const std::string& callState, bool delayCall) {
  // Sets the flag and reads its old value in one step. The flag also covers the delay, so a call
  // made while one is waiting is dropped together with its `callState`, and no tip is shown for
  // it.
  if (std::exchange(baseDataCalling, true)) return;
  const auto ask = [this, callState] {
    Request<BaseData>("/index/baseData").SendUntilAnswered({this, [this, callState](const auto& outcome) {
                                                              OnBaseData(callState, outcome);
                                                            }});
  };
  if (delayCall) {
    GameUtil::Delay(kRefreshDelay, {this, ask});
  } else {
    ask();
  }
}

void ShopCtrl::OnBaseData(const std::string& callState, const Outcome<BaseData>& outcome) {
  // Cleared before the refusal check, or one refusal would block every later refresh.
  baseDataCalling = false;
  if (outcome.Refused()) return ShowRefusal(outcome);

  const BaseData& data = outcome.data;
  OnlineGame& game = OnlineGame::Current();
  if (!data.skuRewards.empty()) game.HandlePurchaseData(data.skuData, data.skuRewards);
  SharedConfig::devVersion = data.devVersion;
  // The server's word replaces the VIP flag that a purchase may have set on the device.
  SharedConfig::USER_IS_VIP = data.vip;
  SharedConfig::USER_VIP_END_TIME = data.vipEndDate;
  // Comes after the VIP fields are set, so that the game reads the new values.
  game.OnVipRefreshed();
  for (const SubscriptionTip& tip : kSubscriptionTips) {
    // A state that matches no entry, such as an empty one, refreshes the data without a tip.
    if (callState == tip.state) game.ShowTip(Lanuage::getValue(tip.text_key), tip.title);
  }
}

}  // namespace tumblo
