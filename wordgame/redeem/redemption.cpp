#include "wordgame/redeem/redemption.h"

#include "engine/io/files.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/rewards/currency_tip.h"
#include "wordgame/word_zone.h"

namespace tumblo {
namespace {

void SetTip(std::string_view message) { CurrencyTip::GetInstance()->SetTip(message); }

}  // namespace

void LoadRedeemOffers() {
  const auto offers = FromJson<TumbloRedeemData>(Files::ReadAsset("Server/redeem.json").value()).value();
  const TumbloPaypalData& cash = offers.paypalData;
  WordZone::paypalData = paypalData{.amount = cash.amount, .id = cash.id, .name = cash.title, .worth = cash.worth};
  WordZone::amazonExchanges = {.giftCards = offers.giftCards};
}

Redemption::Redemption(std::string_view title)
    : request_(title, &SetTip, [](const PlayerInfo& record) { PlayerInfoManager::Instance().RefreshPlayer(record); }) {}

}  // namespace tumblo
