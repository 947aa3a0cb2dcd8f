/*
 * Notes order ids in two places: a set in memory for this run, and a JSON list in the settings
 * that outlasts it. Remember writes to both, Count only to the set, and KeepOnly trims only the
 * list.
 */
#include "online/purchases/granted_orders.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/io/prefs.h"

namespace tumblo {
namespace {

using Ids = std::vector<std::string>;

// Those of this run. The settings store holds the rest.
std::set<std::string, std::less<>> counted;

// A record that cannot be read as a list of ids counts as an empty one.
Ids Stored() { return FromJson<Ids>(Prefs::GetString(GrantedOrders::STORE_NAME)).value_or(Ids()); }

void Store(const Ids& ids) { Prefs::SetString(GrantedOrders::STORE_NAME, ToJson(ids)); }

}  // namespace

bool GrantedOrders::OnDevice(std::string_view orderId) {
  return !orderId.empty() && std::ranges::count(Stored(), orderId) > 0;
}

bool GrantedOrders::InThisRun(std::string_view orderId) { return !orderId.empty() && counted.contains(orderId); }

void GrantedOrders::Remember(std::string_view orderId) {
  if (orderId.empty()) return;
  Count(orderId);
  Ids ids = Stored();
  if (std::ranges::count(ids, orderId) == 0) ids.emplace_back(orderId);
  Store(ids);
}

void GrantedOrders::Count(std::string_view orderId) {
  if (!orderId.empty()) counted.emplace(orderId);
}

void GrantedOrders::KeepOnly(const std::vector<PurchasedProductData>& listed) {
  Ids ids = Stored();
  const auto gone = [&listed](const std::string& id) {
    return std::ranges::none_of(listed, [&id](const PurchasedProductData& order) { return order.orderId.Str() == id; });
  };
  // With A and B stored and only B listed, A is dropped; an empty `listed` drops them all.
  if (std::erase_if(ids, gone) > 0) Store(ids);
}

}  // namespace tumblo
