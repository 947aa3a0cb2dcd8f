#include "wordgame/redeem/redemption.h"

#include "engine/io/files.h"
#include "online/http/request.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/rewards/currency_tip.h"
#include "wordgame/word_zone.h"

namespace tumblo {
namespace {

constexpr float kLongestFetchPause = 4;

void SetTip(std::string_view message) { CurrencyTip::GetInstance()->SetTip(message); }

}  // namespace

void LoadRedeemOffers() {
  const auto offers = FromJson<TumbloRedeemData>(Files::ReadAsset("Server/redeem.json").value()).value();
  WordZone::amazonExchanges = {.giftCards = offers.giftCards};
}

void FetchCashOffer() {
  const auto store = [](const Outcome<paypalData>& outcome) { WordZone::paypalData = outcome.data; };
  Request<paypalData>("/redeem/paypalData").BackOff(kLongestFetchPause).SendUntilAccepted({kNoOwner, store});
}

Redemption::Redemption(std::string_view title)
    : request_(title, &SetTip, [](const PlayerInfo& record) { PlayerInfoManager::Instance().RefreshPlayer(record); }) {}

}  // namespace tumblo
