/*
 * Passes the calls of start-up and the online services on to the ball-drop game's own controllers.
 * The server's data are applied in two parts: switches and themes in one, and later switches,
 * board configuration, reports and wallet in the other. Calls that touch the board's screens first
 * check that the launcher has gone, because purchases and notifications may arrive before that.
 */
#include "balldrop/ball_drop_game.h"

#include "balldrop/config/tumblo_b_config_ctrl.h"
#include "balldrop/config/tumblo_config.h"
#include "balldrop/dialogs/tumblo_tip_ctrl.h"
#include "balldrop/dialogs/tumblo_toast_ctrl.h"
#include "balldrop/dialogs/tumblo_up_version_ctrl.h"
#include "balldrop/dialogs/tumblo_wel_ok_ui.h"
#include "balldrop/reports/tumblo_rr_ctrl.h"
#include "balldrop/shops/tumblo_vip_sub_ctrl.h"
#include "balldrop/skins/tumblo_ball_skin_ctrl.h"
#include "balldrop/slots/tumblo_slots_ui.h"
#include "balldrop/startup/login_rewards.h"
#include "balldrop/themes/tumblo_theme_ctrl.h"
#include "balldrop/wallet/tumblo_assets_ctrl.h"

namespace tumblo {
namespace {

constexpr int kDefaultReportSeconds = 10;

// The store and the notifications can speak up while the launcher is still on show.
bool IsOnBoard() { return !TumbloConfig::LOGIN_GAME; }

// The caller must pass data that has its conf, which is dereferenced directly.
void CopySwitches(const BaseData& data) {
  const AppConfig& conf = *data.conf;
  TumbloConfig::CAN_REDEEM = conf.canRedeem;
  TumbloConfig::CAN_RATE = data.showFiveStars;
  TumbloConfig::RATE_TOKENS_LIMIT = conf.tokenStarThreshold;
  TumbloConfig::RATE_CASHS_LIMIT = conf.cashStarThreshold;
  TumbloConfig::RATE_TIME_SPACE = conf.starShowMinIntervalMillis;
  TumbloConfig::MINI_STORE_SHOW_BALL_BUY_SPACE = conf.popUpsSkusInterval;
}

// Those that come after the themes, beside the shared ones.
void CopyLaterSwitches(const BaseData& data) {
  const AppConfig& conf = *data.conf;
  TumbloConfig::CASH_CAN_BUY_BALL = conf.canBuyBall;
  TumbloConfig::CASH_CAN_BUY_TOOLS = conf.canBuyProps;
  TumbloConfig::FRUITS_CASH_WORTH = data.fruitCashWorth;
  TumbloConfig::CAN_FREE_ADS_GET_BALLS = conf.canWatchAdsForBall;
  TumbloConfig::CAN_FREE_ADS_USE_TOOLS = conf.canWatchAdsForProps;
  const int report_seconds = conf.rewardReportIntervalMillis / 1000;
  // The division drops the fraction: 2500 ms gives 2 seconds, while 999 ms gives 0 and so falls
  // back to 10. The interval is therefore at least one second, whatever the server sends.
  TumbloConfig::REWARD_REPORT_TIME_SPACE = report_seconds < 1 ? kDefaultReportSeconds : report_seconds;
}

}  // namespace

void BallDropGame::BeginLoading() {
  TumbloThemeCtrl::Instance().InitTheme();
  // Kept for SetLoadingTarget, which tests it before use because the launcher's component may be
  // gone by then.
  tumbloPre = Scene::Child<TumbloPre>("UIRoot");
  tumbloPre->StartProcess();
}

void BallDropGame::SetLoadingTarget(float target) {
  // A catalogue that came late starts the store long after the launcher has gone.
  if (tumbloPre) tumbloPre->SetTargetProcess(target);
}

void BallDropGame::ApplyStartData(const BaseData& data) {
  CopySwitches(data);
  TumbloThemeCtrl::Instance().THEME_WORTH = data.themeWorthList;
  TumbloThemeCtrl::Instance().SetThemePassedData(data.themes);
}

// Needs conf, tumbloBaseData and userBaseInfo to be present. The order of the steps below decides
// what the wallet starts with, so keep it when adding to them.
void BallDropGame::ApplyPlayerData(const BaseData& data) {
  CopyLaterSwitches(data);
  TumbloBConfigCtrl::Instance().SetBaseServerConfig(*data.tumbloBaseData);
  TumbloRRCtrl& reports = TumbloRRCtrl::Instance();
  reports.Init();
  // The store starts sending only now, so none of its reports was under way while the start data were asked for: the
  // server's record lacks exactly those that are still waiting.
  PlayerInfo player = *data.userBaseInfo;
  // Adds the reports still waiting to a copy of the server's record, and the wallet is then filled
  // from that copy. If the wallet were filled first, the player would start without wins that the
  // server has not yet counted.
  reports.AddUnanswered(player);
  TumbloAssetsCtrl::Instance().InitAssets(player);
  // Sending starts last. A report answered before the sum above was made would no longer be
  // waiting, yet would be missing from the record in hand.
  reports.Start();
}

void BallDropGame::HandlePurchaseData(const Nullable<ProduceConfigurations>& catalogue,
                                      const std::vector<PurchasedProductData>& purchases) {
  LoginRewards::HandlePurchaseData(catalogue, purchases);
}

void BallDropGame::ShowUpdatePrompt(std::string_view message, std::string_view link, bool can_close) {
  TumbloUpVersionCtrl::Instance().SetVersionMsg(message, link, can_close);
}

void BallDropGame::SetDailyReward(std::string_view reward) { LoginRewards::SetDailyReward(reward); }

void BallDropGame::GrantPurchase(const ProduceReward& reward) {
  // The wallet is credited before the check, so a purchase that completes behind the launcher
  // still counts. Only the button refresh and the congratulation are left out then.
  TumbloAssetsCtrl::Instance().Grant(reward);
  if (!IsOnBoard()) return;
  TumbloSlotsUI::Instance().BtnRefshAction();
  TumbloWelOKUI::Instance().ShowOK(reward);
}

void BallDropGame::GrantVirtualProduct(const ProductData& product) {
  TumbloBallSkinCtrl::Instance().OnBuyGameProductSuccess(product);
}

void BallDropGame::OnVipRefreshed() {
  // Nothing is put off for later: a refresh that comes during the launcher is simply dropped here,
  // as is a request to open the slots.
  if (IsOnBoard()) TumbloVipSubCtrl::Instance().RefreshState();
}

void BallDropGame::OpenSlots() {
  if (IsOnBoard()) TumbloSlotsUI::Instance().ShowSlotUI();
}

void BallDropGame::Ask(std::string_view message, std::string_view title, Callback<bool> answer) {
  // The answer callback is moved into the dialog's controller, and this object keeps no copy of
  // it.
  TumbloTipCtrl::Instance().SetTipWithAction(message, title, std::move(answer));
}

void BallDropGame::ShowToast(std::string_view text) { TumbloToastCtrl::Instance().ShowToast(text); }

void BallDropGame::ShowTip(std::string_view message, std::string_view title) {
  TumbloTipCtrl::Instance().SetTipNoAction(message, title);
}

void BallDropGame::ShowServerMessage(const GameMessage& message) {
  TumbloTipCtrl::Instance().SetServerTipMessage(message);
}

}  // namespace tumblo
