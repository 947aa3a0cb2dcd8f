#include "balldrop/config/tumblo_b_config_ctrl.h"

#include "balldrop/config/tumblo_config.h"

namespace tumblo {
namespace {

void KeepPositive(int& value, int fallback) {
  if (value <= 0) value = fallback;
}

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
