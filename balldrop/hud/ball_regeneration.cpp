#include "balldrop/hud/ball_regeneration.h"

#include <cmath>
#include <cstdint>

#include "balldrop/config/tumblo_config.h"
#include "balldrop/themes/value_save_on_theme_change.h"
#include "balldrop/wallet/tumblo_assets_ctrl.h"
#include "engine/io/prefs.h"
#include "framework/core/saturate.h"
#include "framework/text/lanuage.h"
#include "online/clock/server_now_time.h"

namespace tumblo {
namespace {

int Capacity() { return TumbloConfig::TumbloServerConfig->baseBallCount; }
int Interval() { return TumbloConfig::TumbloServerConfig->incrBallCountdownLeftSeconds; }

void AddBalls(int count) { TumbloAssetsCtrl::Instance().AssetsChanges(TumbloConfig::COMMON_REWARD_Ball, count, true); }

}  // namespace

std::string BallRegeneration::Format(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

void BallRegeneration::Start(Ref<Text> countdown, Ref<Text> caption) {
  timeDownText = countdown;
  timeDownTextText = caption;
  TumbloAssetsCtrl::Instance().RegistAeestsCalls(TumbloConfig::COMMON_REWARD_Ball,
                                                 {this, &BallRegeneration::RefreshBallsNumber});
}

void BallRegeneration::RefreshBallsNumber(int balls) {
  USER_BALLS_Now = std::max(balls, 0);
  const float carried = ValueSaveOnThemeChange::ADD_BALL_TIME_DOWN_Now;
  ValueSaveOnThemeChange::SetAddBallTimeDefult();
  if (balls >= Capacity()) {
    TIME_ADD_BALL_Enable = false;
    timeDownText->SetText("");
    timeDownTextText->SetText("");
    TumbloAssetsCtrl::Instance().SetBallCountdown(Interval());
  } else if (!std::exchange(TIME_ADD_BALL_Enable, true)) {
    timeDownTextText->SetText(Lanuage::getValue("UserInfo_TimeDown"));
    ADD_ONE_BALL_TIME_Left = carried >= 0 ? carried : static_cast<float>(Interval());
    ShowSeconds(static_cast<int>(ADD_ONE_BALL_TIME_Left));
  }
}

void BallRegeneration::Step(float seconds) {
  if (!TIME_ADD_BALL_Enable) return;
  ADD_ONE_BALL_TIME_Left -= seconds;
  if (ADD_ONE_BALL_TIME_Left <= 0) {
    TIME_ADD_BALL_Enable = false;
    AddBalls(1);
  } else if (const int whole = static_cast<int>(ADD_ONE_BALL_TIME_Left); whole != ADD_ONE_BALL_TIME_LeftShow) {
    ShowSeconds(whole);
  }
}

void BallRegeneration::ShowSeconds(int seconds) {
  ADD_ONE_BALL_TIME_LeftShow = seconds;
  timeDownText->SetText(Format(seconds));
  TumbloAssetsCtrl::Instance().SetBallCountdown(seconds);
}

void BallRegeneration::ApplicationFocus(bool focus) {
  if (!timeDownText) return;
  if (focus) return CreditTimeAway();
  TumbloAssetsCtrl::Instance().StoreBalls();
}

// The balls are stored with every change, also those that a window without the focus goes on counting, so the time
// away is counted from the last of them and no ball comes twice.
void BallRegeneration::CreditTimeAway() {
  // The stored times may be damaged, and a difference of two ints need not fit in one.
  const std::int64_t away =
      std::int64_t{ServerNowTime::Instance().GetSeconds()} - Prefs::GetInt(TumbloConfig::USER_OUT_TIME);
  if (!TIME_ADD_BALL_Enable || away < 1) return;
  const FreeBalls came =
      FreeBallsAfter(away, Prefs::GetInt(TumbloConfig::INCRING_BALLS_TIME_SECOND_LEFT_NAME), Interval());
  // Topped up as at the login, with no rating asked for.
  if (came.balls >= Capacity() - USER_BALLS_Now)
    return TumbloAssetsCtrl::Instance().SetAssets(TumbloConfig::COMMON_REWARD_Ball, Capacity());
  // The countdown first, so that the balls are stored with it.
  ShowSeconds(came.seconds_left);
  ADD_ONE_BALL_TIME_Left = static_cast<float>(came.seconds_left);
  if (came.balls > 0) AddBalls(came.balls);
}

void BallRegeneration::SaveForThemeChange() const {
  ValueSaveOnThemeChange::ADD_BALL_TIME_DOWN_Now = TIME_ADD_BALL_Enable ? std::floor(ADD_ONE_BALL_TIME_Left) : -1;
}

}  // namespace tumblo
