// Events and revenue for the attribution SDK.
#pragma once

#include <string>

#include "framework/core/singleton.h"

namespace tumblo {

class AttributionEventReport : public Singleton<AttributionEventReport> {
 public:
  static AttributionEventReport& GetInstance() { return Instance(); }

  // `eventType` is the event's token.
  void NormalEvent(const std::string& eventType, const std::string& parameterValue);
  // Both report a thousandth of the amount, in dollars.
  void AdsWatchEvent(const std::string& adsId, double adsWorth);
  void PurchaseEvent(const std::string& productId, double productPrice, const std::string& transactionId);
};

}  // namespace tumblo
