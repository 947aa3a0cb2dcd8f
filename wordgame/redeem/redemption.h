// The offers for cash and for tokens, and the request that takes one up.
#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "protocol/redeem.h"

namespace tumblo {

// Fills WordZone's two offers from the file that the server judges requests by.
void LoadRedeemOffers();

class Redemption : public Tracked {
 public:
  // `title` begins the messages that tell the player how it went.
  explicit Redemption(const char* title) : title_(title) {}

  // When it may not, the player is told why.
  bool MaySend(std::string_view email) const;
  void SendToRedeem(const RedeemBody& body, Action succeeded);

 private:
  const char* title_;
  bool isRedeeming = false;
};

}  // namespace tumblo
