/*
 * Leads from any versus screen into a match: Start hides the others and shows this one, SetData
 * fills the two cards and starts the countdown, and GoVS hands both players and the map to
 * MainGame.
 */
#include "wordgame/versus/vs_pre_start.h"

#include "engine/motion/animation.h"
#include "framework/core/looper.h"
#include "online/events/log_event_manager.h"
#include "wordgame/home/home.h"
#include "wordgame/play/main_game.h"
#include "wordgame/versus/vs_hall.h"
#include "wordgame/versus/vs_hall_msg_ctrl.h"
#include "wordgame/versus/vs_lose_or_draw.h"
#include "wordgame/versus/vs_ranks.h"
#include "wordgame/versus/vs_win_share.h"

namespace tumblo {

void VSPreStart::Start(const AgainstUserInfo& me, const AgainstUserInfo& vs) {
  HideScreen<VSHall>();
  HideScreen<VSRanks>();
  HideScreen<VSWinShare>();
  HideScreen<VSLoseOrDraw>();
  ShowScreen<VSPreStart>()->SetData(me, vs);
}

void VSPreStart::OnCreate() {
  layer = Layer::ChessPopLayer;
  mePlayer.InitPrefab(Child("meobj"));
  vsPlayer.InitPrefab(Child("vsplayerobj"));
}

void VSPreStart::SetData(const AgainstUserInfo& me, const AgainstUserInfo& vs) {
  LogEventManager::Instance().UIShowEvent(LogEventType::ShowVSPreStart);
  // The versus data must be loaded before the first match, since GetData is read here without a
  // check.
  if (!mapConfig) mapConfig = VSHallMsgCtrl::Instance().GetData()->questionData;
  selfInfo = me;
  vsInfo = vs;
  Looper::Log("{} against {}", ToJson(me), ToJson(vs));
  // Home stands behind the countdown until GoVS hides it.
  ShowScreen<Home>();
  mePlayer.SetData(me);
  vsPlayer.SetData(vs);
  StartRoutine(this, CountDown());
}

Routine VSPreStart::CountDown() {
  // Shows 3, 2 and 1 for a second each.
  for (int left = 3; left > 0; --left) {
    Child<Text>("timedown")->SetNumber(left);
    Child<Animation>("timedown")->Restart();
    co_await Seconds(1);
  }
  GoVS();
}

void VSPreStart::GoVS() {
  Child<Text>("timedown")->SetText("");
  // The game is shown before the other two screens go, so there is no gap between them.
  ShowScreen<MainGame>()->InitVSMap(*mapConfig, selfInfo, vsInfo);
  HideScreen<Home>();
  HideScreen<VSPreStart>();
}

}  // namespace tumblo
