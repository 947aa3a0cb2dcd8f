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
  Respond(behaviour, [this, purchase = MakePurchase(product.id, order_id)] { Deliver(purchase); });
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
