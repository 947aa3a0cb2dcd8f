// The in-app purchase SDK and the store behind it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/answer.h"
#include "platform/provided.h"

namespace tumblo {

struct StoreProduct {
  enum class Kind { Consumable, Subscription };

  std::string id;
  Kind kind = Kind::Consumable;
  // What our catalogue says. A store that keeps a listing of its own goes by that instead.
  std::string title;
  double dollars = 0;
};

struct StoreConfig {
  std::string store;
  bool deferred_purchases = false;
  std::vector<StoreProduct> products;
};

struct Purchase {
  std::string product_id;
  // JSON with the texts "Store", "TransactionID" and "Payload".
  std::string receipt;
};

struct StoreEvents {
  Answer<> started;
  Answer<std::string> start_failed;  // the reason
  Answer<Purchase> purchased;
  Answer<std::string, std::string> purchase_failed;  // the product and the reason
  Answer<std::string> deferred;                      // the product, which waits for someone's approval
};

class PurchaseService : public Provided<PurchaseService> {
 public:
  virtual void Start(const StoreConfig& config, StoreEvents events) = 0;

  virtual bool IsAvailable(const std::string& product_id) const = 0;
  // Nothing for a product that the store does not know.
  virtual std::optional<std::string> LocalisedPrice(const std::string& product_id) const = 0;

  virtual void Buy(const std::string& product_id) = 0;
  // Tells the store that the app has taken the purchase.
  virtual void Complete(const Purchase& purchase) = 0;
  // What the player still owns arrives as purchases do. Answers whether the store could be asked.
  virtual void Restore(Answer<bool> done) = 0;
};

}  // namespace tumblo
