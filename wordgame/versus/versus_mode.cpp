#include "wordgame/versus/versus_mode.h"

#include "framework/core/saturate.h"
#include "framework/timing/game_util.h"
#include "wordgame/common/routes.h"
#include "wordgame/offers/reward_video.h"
#include "wordgame/packs/theme.h"
#include "wordgame/play/main_game.h"
#include "wordgame/rewards/currency_tip.h"
#include "wordgame/versus/vs_hall.h"
#include "wordgame/versus/vs_hall_msg_ctrl.h"
#include "wordgame/versus/vs_lose_or_draw.h"
#include "wordgame/versus/vs_win_share.h"

namespace tumblo {
namespace {

constexpr int kPointsPerLetter = 2;
constexpr float kResultDelay = 0.1f;

}  // namespace

void VersusMode::Start(const MapConfig& mapConfig, const AgainstUserInfo& mePlayer, const AgainstUserInfo& vsPlayer) {
  VS_ME_Info = mePlayer;
  VS_VS_Info = vsPlayer;
  screen_.InitMap(mapConfig, *this);
}

void VersusMode::OnStart() {
  mGameVS.SetVisible(true);
  mGameVS.SetData(VS_ME_Info, VS_VS_Info);
  mGameVS.VS_Over = {this, [this] {
                       screen_.StopPlay();
                       VSGameEnd(true);
                     }};
  wordsCountScores.clear();
  OnVideo(false);
}

void VersusMode::OnUpdate() {
  if (vsDowing) mGameVS.TimeDowning();
}

void VersusMode::OnAnswer(const std::string& word) {
  if (wordsCountScores.insert(word).second) mGameVS.AddScore(kPointsPerLetter * static_cast<int>(word.size()));
}

// Nobody tells of a video that fails to show or is closed early, but one that shows takes the focus for just as long.
void VersusMode::OnVideo(bool playing) {
  video_asked_ = playing && HasRewardVideo();
  vsDowing = true;
}

void VersusMode::OnFocus(bool focused) { vsDowing = focused || !std::exchange(video_asked_, false); }

void VersusMode::VSGameEnd(bool timeOver) {
  // The seconds left count twice: once on the panel, and once more here. Every stored score was made that way.
  const int seconds_left = timeOver ? 0 : mGameVS.GetTimeLeft();
  mGameVS.AddScore(seconds_left);
  const int VS_Game_Score = SaturatedSum(seconds_left, mGameVS.GetVSScores());
  const int best = std::exchange(VS_ME_Info.score, VS_Game_Score);
  if (VS_Game_Score > VS_VS_Info.score) return VSReportScores(true);

  // The move that filled the board is still being judged, and its word belongs to this match.
  GameUtil::DelayFrame({this, &VersusMode::ExitToVSHall});
  if (VS_Game_Score > best) VSReportScores(false);
  GameUtil::Delay(kResultDelay, {this, [this] { ShowScreen<VSLoseOrDraw>()->SetData(VS_ME_Info, VS_VS_Info); }});
}

void VersusMode::VSReportScores(bool win) {
  const VSReportBody body{.selfUid = VS_ME_Info.uid,
                          .selfScore = VS_ME_Info.score,
                          .opponentUid = VS_VS_Info.uid,
                          .opponentScore = VS_VS_Info.score};
  const auto answered = [this, win](const Outcome<VSBaseData>& outcome) {
    if (outcome.Ok()) VSHallMsgCtrl::Instance().RefreshBaseData(outcome.data, true);
    if (!win) return;
    ExitToVSHall();
    // A win that the server turned down was never counted, so it is not shown as one. One that never reached it is
    // shown from what the match itself knows.
    if (outcome.Refused()) return CurrencyTip::GetInstance()->SetTip(outcome.message);
    ShowScreen<VSWinShare>()->SetData(outcome.Ok() ? *outcome.data.selfInfo : VS_ME_Info, VS_VS_Info);
  };
  Request<VSBaseData>("/against/report", body).Needs(VSHallMsgCtrl::IsComplete).Send({this, answered});
}

void VersusMode::ExitToVSHall() {
  ShowScreen<VSHall>();
  LeaveHome();
  HideScreen<Theme>();
  screen_.Close(OverState::Quit);
}

void VersusMode::OnExit() { ShowScreen<VSHall>(); }

void VersusMode::OnClear(OverState /*state*/) {
  mGameVS.GameOver();
  mGameVS.SetVisible(false);
}

}  // namespace tumblo
