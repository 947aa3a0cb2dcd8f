#include "wordgame/redeem/redemption.h"

#include "engine/io/files.h"
#include "online/http/request.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/redeem/cash_out.h"
#include "wordgame/rewards/currency_tip.h"
#include "wordgame/word_zone.h"

namespace tumblo {
namespace {

constexpr float kLongestFetchPause = 4;

void SetTip(std::string_view message) { CurrencyTip::GetInstance()->SetTip(message); }

// A request sent in this run stays under way, whatever an answer to an earlier request says.
void KeepPending(OptionalText& fetched, const OptionalText& known) {
  if (!known.IsEmpty()) fetched = known;
}

}  // namespace

void LoadRedeemOffers() {
  const auto offers = FromJson<TumbloRedeemData>(Files::ReadAsset("Server/redeem.json").value()).value();
  // Until the server's offers come, the file's stand in, so that no screen is ever built on empty ones.
  const TumbloPaypalData& cash = offers.paypalData;
  WordZone::paypalData = paypalData{.amount = cash.amount, .id = cash.id, .name = cash.title, .worth = cash.worth};
  WordZone::amazonExchanges = {.giftCards = offers.giftCards};
}

void FetchRedeemOffers() {
  const auto cash = [](const Outcome<paypalData>& outcome) {
    paypalData offer = outcome.data;
    if (WordZone::paypalData) KeepPending(offer.activeRedeemCash, WordZone::paypalData->activeRedeemCash);
    WordZone::paypalData = offer;
    // A form built before the answer came has the file's offer, which cannot know of a cash-out under way.
    if (const Ref<CashOut> form = FindScreen<CashOut>()) form->TakeOffer(offer);
  };
  // The gift-card panel reads them at every tap.
  const auto cards = [](const Outcome<AmazonExchanges>& outcome) {
    AmazonExchanges offers = outcome.data;
    KeepPending(offers.activeRedeemCash, WordZone::amazonExchanges.activeRedeemCash);
    WordZone::amazonExchanges = offers;
  };
  Request<paypalData>("/redeem/paypalData").BackOff(kLongestFetchPause).SendUntilAccepted({kNoOwner, cash});
  Request<AmazonExchanges>("/redeem/giftCards").BackOff(kLongestFetchPause).SendUntilAccepted({kNoOwner, cards});
}

Redemption::Redemption(std::string_view title)
    : request_(title, &SetTip, [](const PlayerInfo& record) { PlayerInfoManager::Instance().RefreshPlayer(record); }) {}

void Redemption::SendToRedeem(const RedeemBody& body, Action succeeded) {
  request_.Send(body, std::move(succeeded), [] {
    PlayerInfoManager::Instance().AskForPlayer();
    FetchRedeemOffers();
  });
}

}  // namespace tumblo
