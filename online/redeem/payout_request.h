// The request of a payout, for cash or for a gift card, as both games' redeem screens make it: the address is
// checked, one request goes at a time, and the player is told how it went.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "online/http/request.h"
#include "protocol/account.h"
#include "protocol/redeem.h"

namespace tumblo {

class PayoutRequest : public Tracked {
 public:
  // How the game shows the player a message.
  using ShowTip = void (*)(std::string_view message);
  // What the game does with the player record that an accepted request returns, if it reads one.
  using TakeRecord = void (*)(const PlayerInfo& record);

  // `title` begins the messages that tell the player how it went: "Cash success".
  PayoutRequest(std::string_view title, ShowTip show_tip, TakeRecord take_record = nullptr)
      : title_(title), show_tip_(show_tip), take_record_(take_record) {}

  // When it may not, the player is told why.
  bool MaySend(std::string_view email) const;
  // `accepted` is called after the player has been told of the success. `unanswered` is called after a failure,
  // when the server may have taken the request all the same.
  void Send(const RedeemBody& body, Action accepted, Action unanswered = {});

 private:
  // Tells the player how it went; true when the request was accepted.
  bool Settle(const Verdict& verdict, const Action& unanswered);

  std::string title_;
  ShowTip show_tip_;
  TakeRecord take_record_;
  bool isRedeeming = false;
};

}  // namespace tumblo
