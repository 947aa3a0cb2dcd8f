// Cash-out and gift cards, for both games. A request is paid for and stays pending; no money moves.
#include <algorithm>

#include "server/core/api.h"
#include "server/core/game_content.h"
#include "server/features/features.h"

namespace tumblo::server {
namespace {

constexpr std::size_t kLongestAddress = 254;

GameGoldState PriceOf(const TumbloRedeemData& offers, const RedeemBody& body) {
  if (body.targetType == "cash" && body.targetId == offers.paypalData.id) return {offers.paypalData.amount, kCash};
  const auto card = std::ranges::find(offers.giftCards, body.targetId, &SingleExchange::id);
  if (body.targetType == "gift_card" && card != offers.giftCards.end()) return {card->priceToken, kToken};
  throw Refusal("This offer is not available.");
}

PlayerInfo Withdraw(Call& call, const RedeemBody& body) {
  if (!call.content.redeem.canRedeem) throw Refusal("Redeeming is closed for now.");
  const GameGoldState price = PriceOf(call.content.redeem, body);
  const std::string& email = body.userEmail;
  if (email.find('@') == email.npos || std::max(email.size(), body.userPaypal.Str().size()) > kLongestAddress) {
    throw Refusal("Please check your address.");
  }
  if (call.db.Any("SELECT 1 FROM withdrawals WHERE uid = ? AND type = ? AND state = 'pending'", call.player.uid,
                  body.targetType)) {
    throw Refusal("Your last request is still being processed.");
  }
  call.player.Pay(price);
  call.db.Run("INSERT INTO withdrawals VALUES (?, ?, ?, ?, ?, ?, ?, 'pending')", call.player.uid, call.now.Timestamp(),
              body.targetType, body.targetId, price.number, email, body.userPaypal);
  return call.DescribePlayer();
}

}  // namespace

void AddWithdrawals(Api& api) {
  api.Tables(R"(
    CREATE TABLE IF NOT EXISTS withdrawals (
      uid INTEGER, asked_at INTEGER, type TEXT, offer INTEGER, price INTEGER, email TEXT, paypal TEXT, state TEXT))");
  api.Post("/redeem/withdrawal", Withdraw);
}

}  // namespace tumblo::server
