// The offers for cash and for tokens, and the request that takes one up.
#pragma once

#include <string_view>
#include <utility>

#include "online/redeem/payout_request.h"

namespace tumblo {

// Fills WordZone's two offers from the file that the server judges requests by, until the server's come.
void LoadRedeemOffers();
// Asks the server for the cash-out offer and the gift cards, which say whether a request of each kind is still being
// processed.
void FetchRedeemOffers();

// The request of a payout. Its messages come in the currency tip, and an accepted one brings the player's new amounts.
class Redemption {
 public:
  // `title` begins the messages that tell the player how it went.
  explicit Redemption(std::string_view title);

  // When it may not, the player is told why.
  bool MaySend(std::string_view email) const { return request_.MaySend(email); }
  // A request whose reply does not come may have been taken and paid for all the same, so the player and the offers
  // are then asked for again: the amounts and the pages are the server's.
  void SendToRedeem(const RedeemBody& body, Action succeeded);

 private:
  PayoutRequest request_;
};

}  // namespace tumblo
