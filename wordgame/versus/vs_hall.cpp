/*
 * Shows the versus data that VSHallMsgCtrl hands over through SetData and turns taps into a match,
 * a new opponent, the ladder or the claim of the win box. The hall keeps its own copy of the data,
 * and the buttons work from that copy. A newly drawn opponent goes to VSHallMsgCtrl first and
 * comes back through RefreshVSPlayer, so both copies name the same one. During a claim the top bar
 * stops following the player's amounts until VSBigWin calls CountUp.
 */
#include "wordgame/versus/vs_hall.h"

#include <array>

#include "engine/io/prefs.h"
#include "framework/timing/game_util.h"
#include "online/events/log_event_manager.h"
#include "wordgame/common/routes.h"
#include "wordgame/redeem/dimand_cash.h"
#include "wordgame/versus/vs_big_win.h"
#include "wordgame/versus/vs_hall_msg_ctrl.h"
#include "wordgame/versus/vs_pre_start.h"
#include "wordgame/versus/vs_ranks.h"

namespace tumblo {
namespace {

// The bar's fill at each of its stops, and beyond the last.
constexpr std::array processFloats{0.f, 0.15f, 0.3f, 0.5f, 0.65f, 0.85f, 1.f};

// Under both keys 0 means that the hint has not been shown yet.
constexpr char kRankTipKey[] = "VSRankTip";
constexpr char kRefreshTipKey[] = "VSRefreshTip";
constexpr float kTipDelay = 2;
constexpr float kTipSeconds = 4;

}  // namespace

void VSHall::OnCreate() {
  layer = Layer::ChessUILayer;
  top_bar_.Bind(Child("Top"), LogEventType::VSHall_Click_Diamond, LogEventType::VSHall_Click_Token,
                &DimandCash::ShowFromHome);
  mePlayer.InitPrefab(Child("VSMsg/meobj"));
  vsPlayer.InitPrefab(Child("VSMsg/vsplayerobj"));
  OnClick("Top/Close", {this, &VSHall::ClickClose});
  OnClick("Buttom/rank", {this, &VSHall::ClickRank});
  OnClick("Buttom/play", {this, &VSHall::ClickPlay});
  OnClick("Buttom/refreshvs", {this, &VSHall::ClickRefreshPlayer});
  bigwin = OnClick("levelprocess/bigwin", {this, &VSHall::ClickRewardBox})->Get<Button>();
  // Until data arrive the hall shows every stop locked, an empty bar and a box that can't be
  // tapped.
  SetVSLevel(-1);
  SetBoxReady(false);
}

void VSHall::OnShow(bool shown) {
  if (!shown) return;
  top_bar_.ShowAmounts();
  // One hint a visit.
  if (Prefs::GetInt(kRankTipKey) == 0) {
    ShowTipOnce("ranktip", kRankTipKey);
  } else if (Prefs::GetInt(kRefreshTipKey) == 0) {
    ShowTipOnce("refreshtip", kRefreshTipKey);
  }
}

// Both timers start now, so the bubble appears after 2 seconds and goes after 2 + 4 = 6. The key
// is written when the bubble appears, not when it is planned, so a hint that never came up is
// still due.
void VSHall::ShowTipOnce(const char* tip, const char* key) {
  const Ref<Node> bubble = Child(tip);
  GameUtil::Delay(kTipDelay, {bubble, [=] {
                                bubble->SetActive(true);
                                Prefs::SetInt(key, 1);
                              }});
  GameUtil::Delay(kTipDelay + kTipSeconds, {bubble, [=] { bubble->SetActive(false); }});
}

// The data must hold selfInfo, which VSHallMsgCtrl::IsComplete demands of a base data reply. If an
// opponent is wanted but the data have none, one is requested at once.
void VSHall::SetData(const VSBaseData& vsHallData, bool refreshVSPlayer) {
  vsBaseData = vsHallData;
  MeVSInfo = *vsHallData.selfInfo;
  mePlayer.SetData(MeVSInfo);
  if (refreshVSPlayer) vsHallData.opponentInfo ? vsPlayer.SetData(*vsHallData.opponentInfo) : ClickRefreshPlayer();

  const TaskData box = vsHallData.milesReword.OrDefault();
  SetVSLevel(std::min(box.currentNum, box.targetNum));
  // Without a box in the data the numbers come from a default record, so the first test keeps the
  // box shut whatever they are.
  SetBoxReady(vsHallData.milesReword && box.currentNum == box.targetNum && !box.received);
}

void VSHall::RefreshVSPlayer(const AgainstUserInfo& vsPlayerInfo) {
  vsPlayer.SetData(vsPlayerInfo);
  // ClickPlay takes the opponent from this copy, so it must match the card.
  if (vsBaseData) vsBaseData->opponentInfo = vsPlayerInfo;
}

// Level 3, for example, marks the third stop as current, locks the fourth and later ones, and
// fills the bar to processFloats[2], which is 0.3. Levels below 1 give an empty bar, and from 7 on
// it is full.
void VSHall::SetVSLevel(int nowLevel) {
  for (int stop = 0; const Ref<Node>& marks : Child("levellist")->Children()) {
    marks->Child("levelcurrect")->SetActive(stop + 1 == nowLevel);
    marks->Child("levellock")->SetActive(stop >= nowLevel);
    ++stop;
  }
  const int last = static_cast<int>(processFloats.size()) - 1;
  Child<Image>("levelprocess/process")->SetFillAmount(processFloats[std::clamp(nowLevel, 1, last + 1) - 1]);
}

void VSHall::SetBoxReady(bool ready) {
  bigwin->SetEnabled(ready);
  Child("levelprocess/ready")->SetActive(ready);
}

void VSHall::ClickClose() {
  LogEventManager::Instance().UIActionEvent(LogEventType::VSHall_Click_Close);
  HideScreen<VSHall>();
  ReturnHome();
}

void VSHall::ClickRank() {
  LogEventManager::Instance().UIActionEvent(LogEventType::VSHall_Click_Rank);
  VSRanks::Open();
}

void VSHall::ClickPlay() {
  LogEventManager::Instance().UIActionEvent(LogEventType::VSHall_Click_play);
  if (!vsBaseData) return;
  // With no opponent the tap only asks for one, and the player has to tap again to start.
  vsBaseData->opponentInfo ? VSPreStart::Start(MeVSInfo, *vsBaseData->opponentInfo) : ClickRefreshPlayer();
}

void VSHall::ClickRefreshPlayer() {
  LogEventManager::Instance().UIActionEvent(LogEventType::VSHall_Click_RefreshVS);
  if (std::exchange(isRefreshingMatchPlayer, true)) return;
  Request<VSChangeMatcherData>("/against/randomMatch").Send({this, &VSHall::OnNewOpponent});
}

void VSHall::OnNewOpponent(const Outcome<VSChangeMatcherData>& outcome) {
  // Cleared for a failed reply too, or the refresh button would stay dead.
  isRefreshingMatchPlayer = false;
  if (outcome.Ok() && outcome.data.opponentInfo) VSHallMsgCtrl::Instance().SetVSPlayer(*outcome.data.opponentInfo);
}

// The button is enabled only by SetBoxReady(true), which needs a box in the data, so milesReword
// can be read here. DoOut must run before ClaimBox because it notes the amount from before the
// claim.
void VSHall::ClickRewardBox() {
  LogEventManager::Instance().UIActionEvent(LogEventType::VSHall_Click_BigWin);
  // The amounts must not rise before the coins arrive.
  top_bar_.StopFollowing();
  TaskData& box = *vsBaseData->milesReword;
  ShowScreen<VSBigWin>()->DoOut(box);
  SetBoxReady(false);
  box.received = true;
  VSHallMsgCtrl::Instance().ClaimBox(box);
}

void VSHall::CountUp(GameCurrencyType type, int oldNumber, int aniOverNumber) {
  // When the count ends the bar follows the amounts again, which ClickRewardBox had stopped.
  top_bar_.CountUp(type, oldNumber, aniOverNumber, {&top_bar_, &TopBar::FollowAmounts});
}

}  // namespace tumblo
