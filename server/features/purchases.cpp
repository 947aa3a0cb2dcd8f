#include "server/features/purchases.h"

#include <algorithm>

#include "server/core/api.h"
#include "server/core/game_content.h"
#include "server/core/secrets.h"
#include "server/features/features.h"

namespace tumblo::server {
namespace {

constexpr std::size_t kLongestOrderId = 256;
constexpr std::size_t kLongestPurchaseToken = 4096;

// What an order is for.
constexpr const char* kPack = "pack";
constexpr const char* kSkin = "skin";
constexpr const char* kSubscription = "subscription";
constexpr const char* kVipDay = "vip_day";  // one day's reward of a subscription; we place these orders ourselves

struct Receipt {
  std::string sku_id;
  std::string order_id;
  std::string purchase_token;
};

const ProductData* Find(const std::vector<ProductData>& products, const std::string& sku_id) {
  const auto found = std::ranges::find(products, OptionalText(sku_id), &ProductData::skuId);
  return found == products.end() ? nullptr : &*found;
}

// The order keeps its own copy of the product, so that it is worth the same after the catalogue has changed.
void PlaceOrder(Call& call, const Receipt& receipt, std::string_view kind, const ProductData& product) {
  const PurchasedProductData order{.price = product.price,
                                   .purchaseToken = receipt.purchase_token,
                                   .rewardData = product.rewardData,
                                   .skuId = product.skuId,
                                   .skuType = product.skuType,
                                   .source = product.source,
                                   .orderId = receipt.order_id};
  const bool waits = kind == kPack || kind == kVipDay;
  const ProduceReward reward = FromJson<ProduceReward>(product.rewardData).value();
  call.db.Run(
      "INSERT INTO orders (id, uid, kind, sku_id, purchase_token, day, details, token, cash, waiting) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      receipt.order_id, call.player.uid, kind, product.skuId, receipt.purchase_token, call.now.Day(), ToJson(order),
      reward.token, reward.cash, waits);
}

bool IsOwnOrder(Call& call, const Receipt& receipt) {
  return call.db.Any("SELECT 1 FROM orders WHERE id = ? AND uid = ? AND sku_id = ? AND purchase_token = ?",
                     receipt.order_id, call.player.uid, receipt.sku_id, receipt.purchase_token);
}

void Deliver(Call& call, std::string_view order_id) {
  const auto reward =
      call.db.Row<int, int>("UPDATE orders SET waiting = 0 WHERE id = ? AND waiting RETURNING token, cash", order_id);
  if (!reward) return;
  const auto [tokens, cash] = *reward;
  call.Earn(kToken, tokens);
  call.Earn(kCash, cash);
}

// --- Subscriptions

struct Vip {
  std::string sku_id;
  ServerTime until;
};

std::optional<Vip> RunningVip(Call& call) {
  const auto row = call.db.Row<std::string, std::int64_t>("SELECT sku_id, until FROM vips WHERE uid = ? AND until > ?",
                                                          call.player.uid, call.now.Timestamp());
  if (!row) return std::nullopt;
  return Vip{std::get<0>(*row), ServerTime(std::get<1>(*row))};
}

// Returns the state that the app announces.
const char* Subscribe(Call& call, const ProductData& product) {
  const std::optional<Vip> vip = RunningVip(call);
  const ServerTime until = (vip ? vip->until : call.now) + std::chrono::days(product.cycle);
  call.db.Run("REPLACE INTO vips VALUES (?, ?, ?)", call.player.uid, product.skuId, until.Timestamp());
  return vip ? "renew" : "new";
}

// The app pays a subscription once a day, and shows the first one's reward whichever was bought. So every day is an
// order for that product, and a day that was never collected lapses.
void OrderTodaysVipReward(Call& call, bool is_vip) {
  call.db.Run("DELETE FROM orders WHERE uid = ? AND kind = ? AND waiting AND day <> ?", call.player.uid, kVipDay,
              call.now.Day());
  const std::vector<ProductData>& subscriptions = call.content.catalogue.buySubscriptionSkus;
  if (!is_vip || subscriptions.empty() ||
      call.db.Any("SELECT 1 FROM orders WHERE uid = ? AND kind = ? AND day = ?", call.player.uid, kVipDay,
                  call.now.Day())) {
    return;
  }
  PlaceOrder(call, {.order_id = "vip." + NewToken(16), .purchase_token = NewToken(16)}, kVipDay, subscriptions.front());
}

// --- Reports

// A subscription's report is answered with its state until the app next fetches its start data, which it does for
// what the subscription brings. Until then a report of the same order is the app's repeat of one whose reply it
// did not get; after that, it is the store restoring the purchase.
OptionalText RepeatedState(Call& call, std::string_view order_id) {
  const auto first = call.db.Value<std::string>("SELECT state FROM unread_answers WHERE id = ?", order_id);
  return OptionalText(first.value_or("resume"));
}

// Returns the subscription's state, or nothing for any other product. The app repeats a report whose reply it did
// not get, so a known order is answered again; but not a delivered pack, which it would grant a second time.
OptionalText TakeOrder(Call& call, const Receipt& receipt) {
  RequireWellFormed(!receipt.order_id.empty() && receipt.order_id.size() <= kLongestOrderId &&
                    !receipt.purchase_token.empty() && receipt.purchase_token.size() <= kLongestPurchaseToken);

  if (const auto known =
          call.db.Row<std::string, bool>("SELECT kind, waiting FROM orders WHERE id = ?", receipt.order_id)) {
    const auto& [kind, waiting] = *known;
    if (!IsOwnOrder(call, receipt) || kind == kVipDay || (kind == kPack && !waiting)) {
      throw Refusal("This order has already been used.");
    }
    return kind == kSubscription ? RepeatedState(call, receipt.order_id) : OptionalText();
  }

  const ProduceConfigurations& catalogue = call.content.catalogue;
  if (const ProductData* subscription = Find(catalogue.buySubscriptionSkus, receipt.sku_id)) {
    PlaceOrder(call, receipt, kSubscription, *subscription);
    const char* state = Subscribe(call, *subscription);
    call.db.Run("INSERT INTO unread_answers VALUES (?, ?, ?)", receipt.order_id, call.player.uid, state);
    return state;
  }
  if (const ProductData* skin = Find(catalogue.virtualSkus, receipt.sku_id)) {
    if (!call.db.Any("SELECT 1 FROM orders WHERE uid = ? AND sku_id = ?", call.player.uid, receipt.sku_id)) {
      call.player.Pay({.number = static_cast<int>(skin->price), .unit = skin->unit});
      PlaceOrder(call, receipt, kSkin, *skin);
    }
    return {};
  }
  const ProductData* pack = Find(catalogue.buyOnceSkus, receipt.sku_id);
  if (!pack) pack = Find(catalogue.buySlotsSkus, receipt.sku_id);
  if (!pack) throw Refusal("This product is not for sale.");
  PlaceOrder(call, receipt, kPack, *pack);
  return {};
}

PlayerInfo ReportPurchase(Call& call, const AndroidPaySuccessReportBody& body) {
  const OptionalText vip_status = TakeOrder(call, {body.skuId, body.orderId, body.purchaseToken});
  PlayerInfo info = call.DescribePlayer();
  info.callBaseDataApi = !vip_status.IsNull();
  info.vipStatus = vip_status;
  return info;
}

// On iOS the app confirms nothing, so the order is delivered with the report.
IosPayReportBackData ReportIosPurchase(Call& call, const IosPaySuccessReportBody& body) {
  const std::optional<IOSPayReceiptsData> payload = FromJson<IOSPayReceiptsData>(body.payload);
  RequireWellFormed(payload.has_value());
  const Receipt receipt{payload->product_id, body.transactionId, Digest(body.payload)};
  const OptionalText vip_status = TakeOrder(call, receipt);
  Deliver(call, receipt.order_id);
  return {.skuId = receipt.sku_id,
          .orderId = receipt.order_id,
          .purchaseToken = receipt.purchase_token,
          .callBaseDataApi = !vip_status.IsNull(),
          .vipStatus = vip_status};
}

PlayerInfo ConfirmOrder(Call& call, const PurchaseCommodityReportBody& body) {
  if (!IsOwnOrder(call, {body.skuId, body.orderId, body.purchaseToken})) throw Refusal("There is no such order.");
  Deliver(call, body.orderId);
  return call.DescribePlayer();
}

ProduceConfigurations Catalogue(Call& call, const Common&) { return call.content.catalogue; }

void ListPurchases(Call& call, BaseData& data) {
  data.skuData = call.content.catalogue;

  const std::optional<Vip> vip = RunningVip(call);
  data.vip = vip.has_value();
  data.vipEndDate = vip ? vip->until.Day() : "";
  data.vipSkuId = vip ? vip->sku_id : "";
  OrderTodaysVipReward(call, data.vip);
  call.db.Run("DELETE FROM unread_answers WHERE uid = ?", call.player.uid);

  // Skins are listed for good: that is how the app knows which the player owns.
  call.db.Run("UPDATE orders SET listed = waiting WHERE uid = ? AND listed <> waiting", call.player.uid);
  for (const auto& [details] :
       call.db.Rows<std::string>("SELECT details FROM orders WHERE uid = ? AND (waiting OR kind = ?) ORDER BY rowid",
                                 call.player.uid, kSkin)) {
    data.skuRewards.push_back(FromJson<PurchasedProductData>(details).value());
  }
}

}  // namespace

bool AcknowledgeListedOrders(Call& call, std::int64_t tokens, std::int64_t cash) {
  if (!call.db.Any("SELECT 1 FROM orders WHERE uid = ? AND listed GROUP BY uid HAVING sum(token) = ? AND sum(cash) = ?",
                   call.player.uid, tokens, cash)) {
    return false;
  }
  for (const auto& [id] : call.db.Rows<std::string>(
           "UPDATE orders SET listed = 0 WHERE uid = ? AND listed RETURNING id", call.player.uid)) {
    Deliver(call, id);
  }
  return true;
}

void AddPurchases(Api& api) {
  api.Tables(R"(
    CREATE TABLE IF NOT EXISTS orders (
      id TEXT PRIMARY KEY, uid INTEGER, kind TEXT, sku_id TEXT, purchase_token TEXT, day TEXT, details TEXT,
      token INTEGER, cash INTEGER,
      waiting INTEGER,            -- not yet delivered
      listed INTEGER DEFAULT 0);  -- went out in the last start data, whose total has not been reported back
    CREATE TABLE IF NOT EXISTS vips (uid INTEGER PRIMARY KEY, sku_id TEXT, until INTEGER);
    -- the state that a subscription's report was answered with, until the player's next start data
    CREATE TABLE IF NOT EXISTS unread_answers (id TEXT PRIMARY KEY, uid INTEGER, state TEXT))");
  api.Post("/commodity/gglist", Catalogue);
  api.Post("/commodity/ggreport", ReportPurchase);
  api.Post("/commodity/iosreport", ReportIosPurchase);
  api.Post("/commodity/dealOrder", ConfirmOrder);
  api.OnStartData(ListPurchases);
}

}  // namespace tumblo::server
