// The catalogue, and the server's side of a purchase: it is reported until the server answers, and then granted.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/singleton.h"
#include "online/http/request.h"
#include "platform/purchase_service.h"
#include "protocol/base_data.h"
#include "protocol/commerce.h"

namespace tumblo {

class ShopCtrl : public Singleton<ShopCtrl> {
 public:
  // What the server calls a subscription's purchase.
  static constexpr char SUB_NEW[] = "new";
  static constexpr char SUB_RENEW[] = "renew";
  static constexpr char SUB_RESUME[] = "resume";

  // Null until it has arrived. Only this copy gets the price texts, a few frames later.
  std::shared_ptr<const ProduceConfigurations> GetData() const { return configurations; }
  // Keeps the catalogue and starts the store with it.
  void SetData(const ProduceConfigurations& catalogue);
  // Asks for the catalogue, once, unless it is here or on its way.
  void GetServer();
  // Among the products that can be paid for; null when it is none of them.
  const ProductData* GetProductDataGetProductData(std::string_view skuId) const;

  // Reports a product that was paid for with tokens or cash.
  void AndroidBuyProductSuccess(const std::string& skuId, const std::string& orderId, const std::string& purchaseToken);
  void IosBuyProductSuccess(const std::string& store, const std::string& transactionId, const std::string& payload);
  static IosPaySuccessReportBody SetIosReportData(std::string_view receipt);

  // Fetches the start-of-game data again for what a subscription has brought, unless that is under way.
  void CallBaseData(const std::string& callState, bool delayCall);
  // A subscription pays once in a server day: true for the first to ask today.
  static bool ClaimToday(const std::string& skuId);

 private:
  // Only what the store has sold is confirmed to the server.
  enum class ReportKind { IAP_CALL_REPORT, SELF_CALL_REPORT };

  void BuyProductSuccess(const std::string& skuId, const std::string& receipt);
  // `bought` is the store's purchase, which is completed once the server has answered; virtual ones have none.
  void AndroidPayReport(ReportKind type, const AndroidPaySuccessReportBody& order,
                        const std::optional<Purchase>& bought = std::nullopt);
  void ReportSuccessCall(bool callBaseDataApi, const std::string& state, ReportKind type,
                         const AndroidPaySuccessReportBody& order, const std::optional<Purchase>& bought);
  void ClientDoPaySuccessReport(const std::string& skuId, const std::string& orderId);
  void OnBuyMoneyProductSuccess(const ProductData& product);
  void OnBaseData(const std::string& callState, const Outcome<BaseData>& outcome);

  std::shared_ptr<ProduceConfigurations> configurations;
  bool isRefreshing = false;
  bool baseDataCalling = false;
};

}  // namespace tumblo
