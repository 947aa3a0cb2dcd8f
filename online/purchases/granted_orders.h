// The orders whose rewards this device has given. The server lists an order until it hears it confirmed, and a
// confirmation can be lost with the app, so the device must know what it has already given.
#pragma once

#include <string_view>
#include <vector>

#include "protocol/commerce.h"

namespace tumblo {

class GrantedOrders {
 public:
  // The key of the record in the settings store.
  static constexpr char STORE_NAME[] = "grantedOrders";

  // Given on this device, in this run or an earlier one.
  static bool OnDevice(std::string_view orderId);
  // Counted in this run's wallet: given now, or found given and its server-kept part shown again.
  static bool InThisRun(std::string_view orderId);

  // Notes the order as given. An order without an id cannot be noted.
  static void Remember(std::string_view orderId);
  // Notes an order of an earlier run as counted in this run's wallet.
  static void Count(std::string_view orderId);
  // Forgets what the server no longer lists: an order that it has heard confirmed is never listed again.
  static void KeepOnly(const std::vector<PurchasedProductData>& listed);
};

}  // namespace tumblo
