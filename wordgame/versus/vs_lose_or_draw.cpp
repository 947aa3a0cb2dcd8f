/*
 * Shows the scores of a match that was lost or drawn and leads on to the next screen. Both records
 * are kept so that ClickAgain can start a rematch against the same opponent.
 */
#include "wordgame/versus/vs_lose_or_draw.h"

#include "online/events/log_event_manager.h"
#include "wordgame/versus/vs_pre_start.h"

namespace tumblo {

void VSLoseOrDraw::OnCreate() {
  layer = Layer::ChessPopLayer;
  vsResultScores.InitPrefab(Child("scoreshows"));
  OnClick("okother", {this, &VSLoseOrDraw::ClickOK});
  OnClick("again", {this, &VSLoseOrDraw::ClickAgain});
}

void VSLoseOrDraw::SetData(const AgainstUserInfo& me, const AgainstUserInfo& vs) {
  meInfo = me;
  vsInfo = vs;
  vsResultScores.SetData(me, vs);
  // Only a lower score is a loss; anything else gets the draw look.
  const bool lose = me.score < vs.score;
  for (const char* part : {"losetitle", "loseimage"}) Child(part)->SetActive(lose);
  for (const char* part : {"drawtitle", "drawimage"}) Child(part)->SetActive(!lose);
  LogEventManager::Instance().UIShowEvent(LogEventType::ShowVSLoseDraw, lose ? "lose" : "draw");
}

void VSLoseOrDraw::ClickOK() {
  LogEventManager::Instance().UIActionEvent(LogEventType::VSWinShare_Click_OK);
  HideScreen<VSLoseOrDraw>();
}

void VSLoseOrDraw::ClickAgain() {
  LogEventManager::Instance().UIActionEvent(LogEventType::VSWinShare_Click_AgainVS);
  // Start hides this screen itself.
  VSPreStart::Start(meInfo, vsInfo);
}

}  // namespace tumblo
