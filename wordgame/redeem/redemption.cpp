#include "wordgame/redeem/redemption.h"

#include "engine/io/files.h"
#include "online/http/request.h"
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

bool Redemption::MaySend(std::string_view email) const {
  const bool well_formed = PlayZone::IsEmail(email);
  if (well_formed && !isRedeeming) return true;
  SetTip(well_formed ? "Processing, please wait" : "Please fill in the correct email!");
  return false;
}

void Redemption::SendToRedeem(const RedeemBody& body, Action succeeded) {
  isRedeeming = true;
  const auto answered = [this, succeeded](const Outcome<PlayerInfo>& outcome) {
    isRedeeming = false;
    if (outcome.Failed()) return SetTip(outcome.message);
    if (outcome.Refused()) return SetTip(fmt::format("{} failed:\n{}", title_, outcome.message));
    SetTip(fmt::format("{} success", title_));
    PlayerInfoManager::Instance().RefreshPlayer(outcome.data);
    succeeded();
  };
  Request<PlayerInfo>("/redeem/withdrawal", body).Send({this, answered});
}

}  // namespace tumblo
