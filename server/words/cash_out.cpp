// The word game's cash-out offer. It says whether the player's last cash-out is still being processed, so that the
// app does not offer one that would be turned down.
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

}  // namespace

void AddCashOut(Api& api) { api.Post("/redeem/paypalData", CashOffer); }

}  // namespace tumblo::server
