// The bridge to the purchase SDK: it registers the catalogue, fills in its prices, and runs one purchase at a time.
#pragma once

#include <memory>
#include <string>

#include "framework/core/singleton.h"
#include "platform/purchase_service.h"
#include "protocol/commerce.h"

namespace tumblo {

class IAPManager : public Singleton<IAPManager> {
 public:
  static IAPManager& GetInstance() { return Instance(); }

  // Starting has ended, successfully or not, and the price texts are filled.
  Action Init_Complete;
  Action IAP_InitSuccessed;
  // The product and its receipt. The receiver completes the purchase with CompletePurchase once it has been taken
  // care of; until then the store keeps it, and hands it over again at the next start.
  Callback<const std::string&, const std::string&> IAP_PurchaseSuccessed;
  // The product and the reason.
  Callback<const std::string&, const std::string&> IAP_PurchaseFailed;

  void InitializeIPA(std::shared_ptr<ProduceConfigurations> configurations);
  bool IsInitialized() const { return started_; }

  // Nothing happens during another purchase, without a store, or for a product that the store does not sell.
  void DoBuyProduct(const std::string& productId);
  // What the player still owns arrives as new purchases do.
  void DoRestoreBuy();
  // Tells the store that the app has taken the purchase.
  static void CompletePurchase(const Purchase& purchase);

 private:
  void OnInitialized();
  void OnInitializeFailed(const std::string& reason);
  void FillPriceTexts(bool from_store);
  void ProcessPurchase(const Purchase& purchase);
  void OnPurchaseFailed(const std::string& productId, const std::string& reason);
  void OnDeferred(const std::string& productId);

  std::shared_ptr<ProduceConfigurations> catalogue_;
  bool started_ = false;
  bool m_PurchaseInProgress = false;
};

}  // namespace tumblo
