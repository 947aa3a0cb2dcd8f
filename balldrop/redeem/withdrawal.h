// The request of a payout, which the cash-out and the gift cards share.
#pragma once

#include <string>

#include "engine/core/callback.h"
#include "protocol/redeem.h"

namespace tumblo {

class Withdrawal : public Tracked {
 public:
  // The word begins its messages: "Cash success".
  explicit Withdrawal(std::string word) : word_(std::move(word)) {}

  // Tells the player when the address will not do, or when a request is under way.
  bool MaySubmit(const std::string& email) const;
  // Tells the player how it went.
  void Submit(const RedeemBody& redeemBody, Action accepted);

 private:
  std::string word_;
  bool isRedeeming = false;
};

}  // namespace tumblo
