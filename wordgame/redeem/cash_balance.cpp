/*
 * Keeps the cash amount, its dollar sign and the cash-out hint in step with the player's cash.
 * SetCash does the drawing; it runs on binding, on a change of the cash and on a new offer.
 */
#include "wordgame/redeem/cash_balance.h"

#include "framework/config/play_zone.h"
#include "wordgame/player/player_info_manager.h"

namespace tumblo {
namespace {

constexpr float kUnitY = 57;
constexpr std::array kWiderFromCents = {1, 1'000, 10'000, 100'000};

int Cash() { return PlayerInfoManager::Instance().GetGameCurrency(GameCurrencyType::Cash); }

}  // namespace

void CashBalance::Bind(Ref<Node> group, Ref<Text> tip, Ref<Node> mask, const UnitPlaces& places) {
  group_ = group;
  tip_ = tip;
  mask_ = mask;
  unit_places_ = places;
  PlayerInfoManager::Instance().RegistChangeAction(GameCurrencyType::Cash, {this, &CashBalance::SetCash});
  SetCash(Cash());
}

void CashBalance::SetProportion(const paypalData& offer) {
  paypalAmount = offer.amount;
  group_->Child<Text>("Proportion")->SetText(fmt::format("X{0}=${1}", offer.amount / 100, offer.worth));
  tip_->SetText(fmt::format("You need to have ${0} to cash out with Paypal", offer.worth));
  // The cash is the same, but the amount it is compared with has changed.
  SetCash(Cash());
}

void CashBalance::SetCash(int cash) {
  group_->Child<Text>("mediamond")->SetText(PlayZone::KeepTwoNumber(cash));
  // Counts the thresholds that the cash has reached: 0 gives place 0, 999 gives 1, 1000 gives 2,
  // and 100000 or more gives 4, the last of the five places.
  const auto width = std::ranges::upper_bound(kWiderFromCents, cash) - kWiderFromCents.begin();
  group_->Child("unit")->SetPosition({unit_places_[width], kUnitY});
  tip_->SetColor(cash < paypalAmount ? kRed : kBlack);
  mask_->SetActive(cash < paypalAmount);
}

}  // namespace tumblo
