#include "balldrop/config/tumblo_b_config_ctrl.h"

#include <algorithm>

#include "balldrop/config/tumblo_config.h"

namespace tumblo {
namespace {

// The board multiplies and sums these numbers, and counts their seconds in floats.
constexpr int kLargestNumber = 1'000'000;

void KeepPositive(int& value, int fallback) { value = value <= 0 ? fallback : std::min(value, kLargestNumber); }

}  // namespace

void TumbloBConfigCtrl::RefershServerConfig() {
  if (std::exchange(IsGeting, true)) return;
  Request<TumbloConfigData>("/ball/gameData")
      .Needs([](const TumbloConfigData& data) { return bool(data.tumbloBaseData); })
      .Send({this, &TumbloBConfigCtrl::OnGameData});
}

void TumbloBConfigCtrl::OnGameData(const Outcome<TumbloConfigData>& outcome) {
  IsGeting = false;
  if (outcome.Ok()) SetBaseServerConfig(*outcome.data.tumbloBaseData);
}

void TumbloBConfigCtrl::SetBaseServerConfig(TumbloBaseData data) {
  for (int* amount : {&data.baseToken, &data.baseCash, &data.tokenPercent, &data.cashPercent, &data.basePropsCashWorth,
                      &data.maxAdsCountOneDay, &data.maxBuyCountOneDay, &data.maxBuyPropsCountOneDay}) {
    *amount = std::clamp(*amount, 0, kLargestNumber);
  }
  // A bucket that took from the wallet would show a minus sign and leave the player in debt.
  for (BottleRewardData& bottle : data.bottles) bottle.measure.number = std::max(bottle.measure.number, 0);
  KeepPositive(data.stoneCount, 10);
  KeepPositive(data.baseBallCount, 30);
  KeepPositive(data.incrBallCountdownLeftSeconds, 600);
  KeepPositive(data.baseBallCashWorth, 50);
  KeepPositive(data.propsCountdownSeconds, 60);

  TumbloConfig::TumbloServerConfig = data;
  TumbloConfig::PEG_RANDOM_Gold_Percent = data.tokenPercent;
  TumbloConfig::PEG_RANDOM_Dollor_Percent = data.cashPercent;
  TumbloConfig::PEG_RANDOM_Total_Percent = data.tokenPercent + data.cashPercent;
  applied.Emit(data);
}

}  // namespace tumblo
