#include "platform/desktop/test_store.h"

#include <random>

#include "engine/graphics/text.h"
#include "engine/io/prefs.h"
#include "platform/device.h"
#include "protocol/json.h"

namespace tumblo {
namespace {

// Under this key the store remembers the order by which a subscription was last bought.
std::string SubscriptionKey(const std::string& product_id) { return "testStore." + product_id; }

// Under this key the store keeps the purchases that the app has not completed yet, as a list of [product, receipt].
constexpr char kUncompleted[] = "testStore.uncompleted";

std::vector<Purchase> Uncompleted() {
  std::vector<Purchase> purchases;
  const std::optional<Json> stored = Json::Parse(Prefs::GetString(kUncompleted, "[]"));
  const Json::Array* list = stored ? stored->As<Json::Array>() : nullptr;
  for (const Json& entry : list ? *list : Json::Array()) {
    const Json::Array* pair = entry.As<Json::Array>();
    if (!pair || pair->size() != 2 || !(*pair)[0].As<std::string>() || !(*pair)[1].As<std::string>()) continue;
    purchases.push_back({*(*pair)[0].As<std::string>(), *(*pair)[1].As<std::string>()});
  }
  return purchases;
}

// A store keeps its own books, which a kill of the app does not touch: they are written at once.
void KeepUncompleted(const std::vector<Purchase>& purchases) {
  Json::Array list;
  for (const Purchase& purchase : purchases) list.emplace_back(Json::Array{purchase.product_id, purchase.receipt});
  Prefs::SetString(kUncompleted, Json(list).Dump());
  Prefs::Save();
}

// The server takes an order id once only, so none may repeat with the game's seed.
std::string NewOrderId() {
  std::random_device entropy;
  return fmt::format("TEST.{:08X}-{:08X}", entropy(), entropy());
}

}  // namespace

void TestStore::Start(const StoreConfig& config, StoreEvents events) {
  store_ = config.store;
  events_ = std::move(events);
  Serve("Start", config.store, [this, products = config.products](bool ok) {
    products_.clear();
    if (!ok) return events_.start_failed("PurchasingUnavailable");
    for (const StoreProduct& product : products) products_.emplace(product.id, product);
    events_.started();
    // As a phone's store does, it hands over again what the app was paid for and did not take.
    for (const Purchase& purchase : Uncompleted()) Deliver(purchase);
  });
}

std::optional<std::string> TestStore::LocalisedPrice(const std::string& product_id) const {
  if (!IsAvailable(product_id)) return std::nullopt;
  return fmt::format("${:.2f}", products_.at(product_id).dollars);
}

void TestStore::Buy(const std::string& product_id) {
  Record("Buy", product_id);
  if (!IsAvailable(product_id) || sheet_.IsOpen()) return Refuse(product_id, "ProductUnavailable");

  const StoreProduct product = products_.at(product_id);
  const Action cancel{this, [this, product_id] {
                        sheet_.Close();
                        Refuse(product_id, "UserCancelled");
                      }};
  const Ref<Node> sheet = sheet_.Open("purchase_sheet", cancel);
  sheet->OnClick("cancel", cancel);
  sheet->OnClick("buy", {this, [this, product] { Confirm(product); }});
  sheet->Child<Text>("title")->SetText(product.title.empty() ? product.id : product.title);
  sheet->Child<Text>("kind")->SetText(product.kind == StoreProduct::Kind::Subscription ? "Subscription"
                                                                                       : "One-time purchase");
  sheet->Child<Text>("price")->SetText(*LocalisedPrice(product_id));
}

void TestStore::Confirm(const StoreProduct& product) {
  sheet_.Close();
  const Behaviour behaviour = Scripted("Buy", product.id);
  if (behaviour.fail) return Refuse(product.id, "PaymentDeclined");

  const std::string order_id = NewOrderId();
  if (product.kind == StoreProduct::Kind::Subscription) Prefs::SetString(SubscriptionKey(product.id), order_id);
  const Purchase purchase = MakePurchase(product.id, order_id);
  std::vector<Purchase> uncompleted = Uncompleted();
  uncompleted.push_back(purchase);
  KeepUncompleted(uncompleted);
  Respond(behaviour, [this, purchase] { Deliver(purchase); });
}

void TestStore::Complete(const Purchase& purchase) {
  Record("Complete", purchase.product_id);
  std::vector<Purchase> uncompleted = Uncompleted();
  if (std::erase_if(uncompleted, [&](const Purchase& kept) { return kept.receipt == purchase.receipt; }) > 0) {
    KeepUncompleted(uncompleted);
  }
}

void TestStore::Refuse(const std::string& product_id, std::string reason) {
  Respond(Scripted("Buy", product_id), [this, product_id, reason] { events_.purchase_failed(product_id, reason); });
}

void TestStore::Restore(Answer<bool> done) {
  std::vector<Purchase> owned;
  for (const auto& [id, product] : products_) {
    if (Prefs::HasKey(SubscriptionKey(id))) owned.push_back(MakePurchase(id, Prefs::GetString(SubscriptionKey(id))));
  }
  Serve("Restore", {}, [this, owned, done](bool ok) {
    if (!ok) return done(false);
    for (const Purchase& purchase : owned) Deliver(purchase);
    done(true);
  });
}

Purchase TestStore::MakePurchase(const std::string& product_id, const std::string& order_id) const {
  const Json data =
      Json::Object{{"orderId", order_id},
                   {"packageName", Device::Instance().PackageId()},
                   {"productId", product_id},
                   {"purchaseToken", fmt::format("test-token-{:016x}", std::hash<std::string>()(order_id))}};
  const Json payload = Json::Object{{"json", data.Dump()}, {"signature", "test"}};
  const Json receipt = Json::Object{{"Store", store_}, {"TransactionID", order_id}, {"Payload", payload.Dump()}};
  return {product_id, receipt.Dump()};
}

}  // namespace tumblo
