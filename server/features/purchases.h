// Orders: packs and subscriptions bought in the store, and ball skins bought from the wallet.
//
// A pack's order waits until the app has granted it, which the server can learn by two roads:
//  - the app confirms the order, as it does right after the purchase;
//  - the app finds the order still waiting in its start data. It then confirms it and also reports, as a
//    "subscription" reward, the total of all that it found. Those requests come in any order, and either may be lost.
// Whichever comes first delivers the order, and only delivery credits the wallet.
#pragma once

#include <cstdint>

namespace tumblo::server {

class Call;

// When the amounts are the total of the orders in the last start data, delivers those and returns true.
bool AcknowledgeListedOrders(Call& call, std::int64_t tokens, std::int64_t cash);

}  // namespace tumblo::server
