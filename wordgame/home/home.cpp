/*
 * Runs the home screen: it shows the player's balances, points and level and leads on to the other
 * screens. OnCreate hooks up the buttons and, when promotion is on, asks for the data behind the
 * install button. InitLoginData writes the player's values once, and RegistRefreshPlayerInfo
 * subscribes to their changes. The daily challenge, versus, rank and grade buttons open their
 * screen and then call LeaveHome, whereas settings open without it.
 */
#include "wordgame/home/home.h"

#include "engine/core/clock.h"
#include "framework/pictures/async_image_download.h"
#include "online/clock/server_now_time.h"
#include "online/events/log_event_manager.h"
#include "online/promotion/diversion_app_ctrl.h"
#include "platform/browser.h"
#include "wordgame/challenge/daily_challenge.h"
#include "wordgame/check_in/check_in.h"
#include "wordgame/common/routes.h"
#include "wordgame/grades/up_grade.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/ranking/rank.h"
#include "wordgame/redeem/dimand_cash.h"
#include "wordgame/settings/setting.h"
#include "wordgame/versus/vs_hall.h"
#include "wordgame/versus/vs_hall_msg_ctrl.h"
#include "wordgame/word_zone.h"

namespace tumblo {

void Home::OnCreate() {
  layer = Layer::ChessScene;
  top_bar_.Bind(Child("Top"), LogEventType::Home_Click_Diamond, LogEventType::Home_Click_Token,
                &DimandCash::ShowFromHome);
  OnClick("Top/opensetting", {this, &Home::OpenSetting});
  OnClick("Middle/GoGame", {this, &Home::GoStartGame});
  OnClick("Middle/DailyChallenge", {this, &Home::OpenDailyChallenge});
  OnClick("Middle/vs", {this, &Home::OpenVS});
  OnClick("Middle/rank", {this, &Home::OpenRank});
  OnClick("Middle/upgrade", {this, &Home::OpenUpGrade});
  // Hidden, not just disabled as in the top bar, while the store check flag is set.
  OnClick("Middle/cash", {this, &Home::ClickDollar})->SetActive(!PlayZone::IsIosStoreCheck);
  PlayZone::DefultGameSprite = mPrefab->Get<Image>()->GetSprite();

  installApp.InitPrefab(Child("InstallOthers"));
  installappBtn = OnClick("Top/installapp", {this, &Home::SetInstallApp})->Get<Image>();
  installappBtn->Object().SetActive(PlayZone::showPromo);
  if (PlayZone::showPromo) {
    // The callback is set before the request goes out, so that an early answer finds it in place.
    DiversionAppCtrl::Instance().LoadSuccess = {this, &Home::SetAppData};
    DiversionAppCtrl::Instance().GetServerData();
  }
}

void Home::OnShow(bool shown) {
  if (!shown) return;
  // Written at every showing, since the day may have changed while the screen was away.
  SetMonthAndDay();
  CheckPromo();
  CheckIn::ShowIfDue();
}

void Home::InitLoginData() {
  PlayerInfoManager& player = PlayerInfoManager::Instance();
  top_bar_.ShowAmounts();
  SetIntelligence(player.GetGameCurrency(GameCurrencyType::Intelligence));
  SetLevelShow(player.GetGameCurrency(GameCurrencyType::Level));
}

void Home::RegistRefreshPlayerInfo() {
  PlayerInfoManager& player = PlayerInfoManager::Instance();
  // FollowAmounts takes off its own two listeners before adding them; the other two are handled
  // below.
  top_bar_.FollowAmounts();
  // Called again after every check-in: each listener is there once.
  player.RemoveChangeAction(GameCurrencyType::Intelligence, {this, &Home::SetIntelligence});
  player.RemoveChangeAction(GameCurrencyType::Level, {this, &Home::SetLevelShow});
  player.RegistChangeAction(GameCurrencyType::Intelligence, {this, &Home::SetIntelligence});
  player.RegistChangeAction(GameCurrencyType::Level, {this, &Home::SetLevelShow});
}

void Home::DoGoldAni(int oldNumber, int aniOverNumber, Action call) {
  top_bar_.CountUp(GameCurrencyType::Gold, oldNumber, aniOverNumber, std::move(call));
}

void Home::DoDiamondAni(int oldNumber, int aniOverNumber, Action call) {
  top_bar_.CountUp(GameCurrencyType::Cash, oldNumber, aniOverNumber, std::move(call));
}

void Home::SetIntelligence(int points) { Child<Text>("Middle/bestscore")->SetNumber(points); }

// The stored number counts passed levels and the label names the next one: 12 passed reads LEVEL
// 13.
void Home::SetLevelShow(int passed) { Child<Text>("Middle/level")->SetText(fmt::format("LEVEL {0}", passed + 1)); }

void Home::SetMonthAndDay() {
  std::string month, day;
  ServerNowTime::Instance().GetToday(month, day);
  Child<Text>("DailyChallenge/month")->SetText(month);
  Child<Text>("DailyChallenge/today")->SetText(day);
}

void Home::GoStartGame() {
  const int level = WordZone::PassLevel + 1;
  LogEventManager::Instance().UIActionEvent(LogEventType::Home_Click_GoGame, std::to_string(level));
  StartLevel(level, this);
}

void Home::OpenSetting() {
  LogEventManager::Instance().UIActionEvent(LogEventType::Home_Click_Setting);
  ShowScreen<Setting>()->OpenSetting(Setting::From::Home);
  SetStar(false);
}

void Home::OpenDailyChallenge() {
  LogEventManager::Instance().UIActionEvent(LogEventType::Home_Click_Challenge);
  DailyChallenge::Open();
  LeaveHome();
}

void Home::OpenVS() {
  LogEventManager::Instance().UIActionEvent(LogEventType::Home_Click_OpenVS);
  VSHallMsgCtrl::Instance().RefreshServerData();
  ShowScreen<VSHall>();
  LeaveHome();
}

void Home::OpenRank() {
  LogEventManager::Instance().UIActionEvent(LogEventType::Home_Click_Rank);
  LogEventManager::Instance().UIShowEvent(LogEventType::ShowRank);
  ShowScreen<Rank>();
  LeaveHome();
}

void Home::OpenUpGrade() {
  // The tip goes away as the player goes to look; RefreshProcess(true) then sees to the check for
  // a waiting grade.
  CanUpGradeTip(false);
  ShowScreen<UpGrade>()->RefreshProcess(true);
  LeaveHome();
}

void Home::ClickDollar() {
  LogEventManager::Instance().UIActionEvent(LogEventType::Home_Click_Dollar);
  DimandCash::ShowFromHome();
}

void Home::SetAppData() {
  const Nullable<DiversionData>& data = DiversionAppCtrl::Instance().GetData();
  if (!data) return;
  installappBtn->Object().SetActive(true);
  // An open list takes the new data at once; a closed one is filled by SetInstallApp when it
  // opens.
  if (IsAppList(*data) && installApp.IsVisible()) installApp.SetData(data->data);
  if (data->dispalyType == 1) {
    AsyncImageDownload::Instance().SetAsyncHeadImage(data->iconUrl, installappBtn, {}, installappBtn->GetSprite());
  }
}

void Home::SetInstallApp() {
  LogEventManager::Instance().UIActionEvent(LogEventType::Home_Click_Install);
  // Noted before the data is looked at, so a tap that finds none also starts the button's rest.
  clickInstallTime = WallClock::UtcMillis();
  installappBtn->Object().SetActive(false);
  const Nullable<DiversionData>& data = DiversionAppCtrl::Instance().GetData();
  if (!data) return;
  // Without a list there is a single page to open, so the panel is not shown.
  if (!IsAppList(*data)) return Browser::Open(data->appUrl);
  installApp.SetVisible(true);
  installApp.SetData(data->data);
}

void Home::CheckPromo() {
  // Before the first tap there is no time, which counts as rested. With an interval of 60000 and a
  // tap at 1000000, a showing at 1059999 leaves the button hidden and one at 1060000 brings it
  // back. OnShow makes the check, so the end of the interval alone does not bring the button back
  // while the screen stays open.
  const bool rested =
      !clickInstallTime || WallClock::UtcMillis() - *clickInstallTime >= PlayZone::SERVER_Config.promoIntervalMillis;
  if (PlayZone::showPromo && rested) installappBtn->Object().SetActive(true);
}

}  // namespace tumblo
