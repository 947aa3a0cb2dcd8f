// The request of a payout, which the cash-out and the gift cards share. Its messages come in the game's tip box.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "online/redeem/payout_request.h"

namespace tumblo {

class Withdrawal {
 public:
  // The word begins its messages: "Cash success".
  explicit Withdrawal(std::string_view word);

  // Tells the player when the address will not do, or when a request is under way.
  bool MaySubmit(const std::string& email) const { return request_.MaySend(email); }
  // Tells the player how it went.
  void Submit(const RedeemBody& redeemBody, Action accepted) { request_.Send(redeemBody, std::move(accepted)); }

 private:
  PayoutRequest request_;
};

}  // namespace tumblo
