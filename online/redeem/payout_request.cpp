/*
 * Checks a payout's address, sends the request and reports the outcome. Send checks nothing
 * itself, so MaySend has to be asked first; the two share isRedeeming, which Settle clears when
 * the answer comes.
 */
#include "online/redeem/payout_request.h"

namespace tumblo {
namespace {

constexpr std::string_view kPath = "/redeem/withdrawal";

}  // namespace

bool PayoutRequest::MaySend(std::string_view email) const {
  // The address is judged first, so a malformed one gets its own message even while a request is
  // under way.
  const bool well_formed = PlayZone::IsEmail(email);
  if (well_formed && !isRedeeming) return true;
  show_tip_(well_formed ? "Processing, please wait" : "Please fill in the correct email!");
  return false;
}

void PayoutRequest::Send(const RedeemBody& body, Action accepted, Action unanswered) {
  isRedeeming = true;
  // A game that does not read the record does not need the reply to carry one.
  if (take_record_) {
    const auto answered = [this, accepted, unanswered](const Outcome<PlayerInfo>& outcome) {
      if (!Settle(outcome, unanswered)) return;
      // The record is taken before `accepted` runs, so that it can rely on the new values.
      take_record_(outcome.data);
      accepted();
    };
    Request<PlayerInfo>(kPath, body).Send({this, answered});
  } else {
    const auto answered = [this, accepted, unanswered](const Outcome<>& outcome) {
      if (Settle(outcome, unanswered)) accepted();
    };
    Request<>(kPath, body).Send({this, answered});
  }
}

bool PayoutRequest::Settle(const Verdict& verdict, const Action& unanswered) {
  isRedeeming = false;
  if (verdict.Failed()) {
    show_tip_(verdict.message);
    unanswered();
  } else if (verdict.Refused()) {
    // A refusal is a definite answer, so `unanswered` is not called.
    show_tip_(fmt::format("{} failed:\n{}", title_, verdict.message));
  } else {
    show_tip_(fmt::format("{} success", title_));
  }
  return verdict.Ok();
}

}  // namespace tumblo
