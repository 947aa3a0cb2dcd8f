// The word game's cash-out offer and gift cards. Each says whether the player's last request of its kind is still
// being processed, so that the app does not offer one that would be turned down.
#include <algorithm>

#include "protocol/redeem.h"
#include "server/core/api.h"
#include "server/core/game_content.h"
#include "server/features/features.h"

namespace tumblo::server {
namespace {

paypalData CashOffer(Call& call, const Common&) {
  const TumbloPaypalData& offer = call.content.redeem.paypalData;
  const bool pending =
      call.db.Any("SELECT 1 FROM withdrawals WHERE uid = ? AND type = 'cash' AND state = 'pending'", call.player.uid);
  return {.activeRedeemCash = pending ? offer.title : OptionalText(),
          .amount = offer.amount,
          .id = offer.id,
          .name = offer.title,
          .worth = offer.worth};
}

AmazonExchanges GiftCards(Call& call, const Common&) {
  const std::vector<SingleExchange>& cards = call.content.redeem.giftCards;
  AmazonExchanges offers{.giftCards = cards};
  const std::optional<int> pending = call.db.Value<int>(
      "SELECT offer FROM withdrawals WHERE uid = ? AND type = 'gift_card' AND state = 'pending'", call.player.uid);
  if (!pending) return offers;
  const auto card = std::ranges::find(cards, *pending, &SingleExchange::id);
  if (card != cards.end()) offers.activeRedeemCash = card->name;
  return offers;
}

}  // namespace

void AddCashOut(Api& api) {
  api.Post("/redeem/paypalData", CashOffer);
  api.Post("/redeem/giftCards", GiftCards);
}

}  // namespace tumblo::server
