/*
 * Starts the purchase SDK with the catalogue and passes its answers on through the public
 * callbacks. InitializeIPA comes first, because the handlers write the price texts into the
 * catalogue that it keeps, which is shared with the caller. A purchase goes out through
 * DoBuyProduct and ends in ProcessPurchase or OnPurchaseFailed, and either one lets the next
 * purchase start.
 */
#include "online/purchases/iap_manager.h"

#include "framework/core/looper.h"
#include "online/events/tumblo_event_report.h"

namespace tumblo {
namespace {

PurchaseService& Store() { return PurchaseService::Instance(); }

}  // namespace

void IAPManager::InitializeIPA(std::shared_ptr<ProduceConfigurations> configurations) {
  catalogue_ = std::move(configurations);
  StoreConfig config{.store = "GooglePlay", .deferred_purchases = true};
  const auto add = [&config](const std::vector<ProductData>& products, StoreProduct::Kind kind) {
    for (const ProductData& product : products) {
      config.products.push_back({.id = product.skuId, .kind = kind, .title = product.title, .dollars = product.price});
    }
  };
  // A consumable can be bought again, but only once its last purchase has been completed.
  add(catalogue_->buySubscriptionSkus, StoreProduct::Kind::Subscription);
  add(catalogue_->buyOnceSkus, StoreProduct::Kind::Consumable);
  add(catalogue_->buySlotsSkus, StoreProduct::Kind::Consumable);

  Store().Start(config, {.started = {this, &IAPManager::OnInitialized},
                         .start_failed = {this, &IAPManager::OnInitializeFailed},
                         .purchased = {this, &IAPManager::ProcessPurchase},
                         .purchase_failed = {this, &IAPManager::OnPurchaseFailed},
                         .deferred = {this, &IAPManager::OnDeferred}});
}

void IAPManager::OnInitialized() {
  started_ = true;
  // The prices go in before the callbacks, whose receivers may show them.
  FillPriceTexts(true);
  Log::Info("The store has started, with {} slot-spin products", catalogue_->buySlotsSkus.size());
  Init_Complete();
  IAP_InitSuccessed();
}

void IAPManager::OnInitializeFailed(const std::string& reason) {
  Log::Warning("The store did not start: {}", reason);
  FillPriceTexts(false);
  Init_Complete();
}

void IAPManager::FillPriceTexts(bool from_store) {
  ProduceConfigurations& all = *catalogue_;
  for (auto* list :
       {&all.buySubscriptionSkus, &all.buyOnceSkus, &all.popUpsSkus, &all.buyBallSkus, &all.buySlotsSkus}) {
    for (ProductData& product : *list) {
      const std::optional<std::string> local = from_store ? Store().LocalisedPrice(product.skuId) : std::nullopt;
      product.orgPrice = 0;
      // Without a local price the catalogue's own is shown in dollars: 4.5 becomes "$4.50".
      product.priceString = local.value_or(fmt::format("${:.2f}", product.price));
    }
  }
}

void IAPManager::DoBuyProduct(const std::string& productId) {
  if (m_PurchaseInProgress) return Looper::Log("buying now,please wait");
  if (!started_) return Looper::Log("Initialize Failed !!!!!!");
  if (!Store().IsAvailable(productId)) return;
  // Set before the call, so that an answer that comes during Buy still clears it; set afterwards,
  // it would block later purchases.
  m_PurchaseInProgress = true;
  Store().Buy(productId);
}

void IAPManager::DoRestoreBuy() {
  if (!started_) return;
  Store().Restore({this, [](bool restored) { Looper::Log("Purchases restored: {}", restored); }});
}

void IAPManager::ProcessPurchase(const Purchase& purchase) {
  // Restored purchases and those handed over again come through here too, so no DoBuyProduct need
  // have preceded this.
  m_PurchaseInProgress = false;
  // Neither step may keep the purchase from being completed. A purchase that nobody has taken is completed at once.
  Guard("purchase event", [&] { TumbloEventReport::Instance().AddPaySuccess(purchase.product_id, purchase.receipt); });
  bool taken = false;
  Guard("purchase report", [&] {
    if (!IAP_PurchaseSuccessed) return;
    IAP_PurchaseSuccessed(purchase.product_id, purchase.receipt);
    // Set only once the receiver has returned. From then on the receiver has to call
    // CompletePurchase, as nothing here will.
    taken = true;
  });
  if (!taken) CompletePurchase(purchase);
}

void IAPManager::CompletePurchase(const Purchase& purchase) { Store().Complete(purchase); }

void IAPManager::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
  m_PurchaseInProgress = false;
  IAP_PurchaseFailed(productId, reason);
}

void IAPManager::OnDeferred(const std::string& productId) { Looper::Log("Purchase deferred: {}", productId); }

}  // namespace tumblo
