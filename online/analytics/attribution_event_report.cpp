/*
 * Sends events to the attribution service in two shapes: plain ones with a token and one partner
 * parameter, and revenue ones that add an amount, a currency and a transaction id. Both revenue
 * methods go through TrackRevenue, so the scaling and the currency are set in one place. Nothing
 * is kept between calls.
 */
#include "online/analytics/attribution_event_report.h"

#include "online/events/tumblo_event_report.h"
#include "platform/attribution_service.h"

namespace tumblo {
namespace {

// ChangeAttribution_Code gives the token, which is also the parameter's name. An amount of 4990 is
// reported as 4.99 USD; the division is in doubles, so the fraction survives.
void TrackRevenue(std::string_view event, const std::string& value, double amount, const std::string& transaction) {
  const std::string token = TumbloEventReport::ChangeAttribution_Code(event);
  AttributionService::Instance().Track({.token = token,
                                        .partner_parameter = token,
                                        .partner_value = value,
                                        .revenue = amount / 1000,
                                        .currency = "USD",
                                        .transaction_id = transaction});
}

}  // namespace

void AttributionEventReport::NormalEvent(const std::string& eventType, const std::string& parameterValue) {
  AttributionService::Instance().Track(
      {.token = eventType, .partner_parameter = eventType, .partner_value = parameterValue});
}

void AttributionEventReport::AdsWatchEvent(const std::string& adsId, double adsWorth) {
  // Watching an ad involves no purchase, so the transaction id stays empty.
  TrackRevenue(TumbloEventType::Dovrin_Ads_Watch_Revenue, adsId, adsWorth, {});
}

void AttributionEventReport::PurchaseEvent(const std::string& productId, double productPrice,
                                           const std::string& transactionId) {
  TrackRevenue(TumbloEventType::Event_PaySucceed, productId, productPrice, transactionId);
}

}  // namespace tumblo
