// The store on a desktop: a sheet with buy and cancel, which charges nothing and gives a well-formed receipt.
#pragma once

#include <map>
#include <string>

#include "platform/desktop/overlay.h"
#include "platform/desktop/stand_in.h"
#include "platform/purchase_service.h"

namespace tumblo {

// Records each call under its method's name. "Start", "Buy" (by product as well) and "Restore" can be scripted.
class TestStore final : public PurchaseService, public StandIn, public Tracked {
 public:
  void Start(const StoreConfig& config, StoreEvents events) override;
  bool IsAvailable(const std::string& product_id) const override { return products_.contains(product_id); }
  std::optional<std::string> LocalisedPrice(const std::string& product_id) const override;
  void Buy(const std::string& product_id) override;
  // Until then the purchase is kept, and handed over again whenever the store starts.
  void Complete(const Purchase& purchase) override;
  void Restore(Answer<bool> done) override;

  // What a store could also send, whatever its receipt looks like.
  void Deliver(const Purchase& purchase) const { events_.purchased(purchase); }
  void Defer(const std::string& product_id) const { events_.deferred(product_id); }

 private:
  void Confirm(const StoreProduct& product);
  void Refuse(const std::string& product_id, std::string reason);
  Purchase MakePurchase(const std::string& product_id, const std::string& order_id) const;

  std::string store_;
  std::map<std::string, StoreProduct> products_;
  StoreEvents events_;
  ForegroundOverlay sheet_;
};

}  // namespace tumblo
