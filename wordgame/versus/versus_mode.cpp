#include "wordgame/versus/versus_mode.h"

#include "framework/core/saturate.h"
#include "framework/timing/game_util.h"
#include "online/clock/server_now_time.h"
#include "wordgame/common/routes.h"
#include "wordgame/offers/reward_video.h"
#include "wordgame/packs/theme.h"
#include "wordgame/play/main_game.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/rewards/currency_tip.h"
#include "wordgame/versus/vs_hall.h"
#include "wordgame/versus/vs_hall_msg_ctrl.h"
#include "wordgame/versus/vs_lose_or_draw.h"
#include "wordgame/versus/vs_win_share.h"

namespace tumblo {
namespace {

constexpr int kPointsPerLetter = 2;
constexpr float kResultDelay = 0.1f;
constexpr char kVersusReport[] = "/against/report";
// How long a won match waits for the answer to its report before it shows its result.
constexpr float kLongestWait = 5;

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

void VersusMode::ListenToReports() { PlayerInfoManager::Kept().OnAnswer<VSBaseData>(kVersusReport, &OnReported); }

// Also the answer to a report that an earlier run kept.
void VersusMode::OnReported(const Outcome<VSBaseData>& outcome) {
  if (outcome.Ok() && VSHallMsgCtrl::IsComplete(outcome.data)) VSHallMsgCtrl::Instance().TakeReported(outcome.data);
}

void VersusMode::VSReportScores(bool win) {
  const VSReportBody body{.selfUid = VS_ME_Info.uid,
                          .selfScore = VS_ME_Info.score,
                          .opponentUid = VS_VS_Info.uid,
                          .opponentScore = VS_VS_Info.score,
                          .endTimestamp = ServerNowTime::Instance().GetTimeStamp()};
  const int match = ++matches_;
  if (win) {
    waiting_match_ = match;
    // A server that is down would leave the player on the finished board: the result then shows from what the match
    // itself knows, and the report goes on in the background.
    GameUtil::Delay(kLongestWait, {this, [this, match] { ShowWin(match, {}); }});
  }
  const auto answered = [this, match, win](const Outcome<VSBaseData>& outcome) {
    if (win) ShowWin(match, outcome);
  };
  // Kept, in order with the claim of the box that it may fill, so that a failure or a kill loses no win. The path's
  // handler takes the hall's new data.
  PlayerInfoManager::Kept().Send(Request<VSBaseData>(kVersusReport, body).Needs(VSHallMsgCtrl::IsComplete),
                                 {this, answered});
}

void VersusMode::ShowWin(int match, const Outcome<VSBaseData>& outcome) {
  const bool waiting = match == waiting_match_;
  if (waiting) {
    waiting_match_ = 0;
    ExitToVSHall();
  }
  // A win that the server turned down was never counted, so it is not shown as one, or is said not to be. One whose
  // answer has not come is shown from what the match itself knows.
  if (outcome.Refused()) return CurrencyTip::GetInstance()->SetTip(outcome.message);
  if (waiting) ShowScreen<VSWinShare>()->SetData(outcome.Ok() ? *outcome.data.selfInfo : VS_ME_Info, VS_VS_Info);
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
