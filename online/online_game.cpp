/*
 * Forwards the stages of a game's life, from launch to exit, to the online services that handle
 * them. It keeps no state of its own here: each method reaches a shared instance and passes the
 * call on. Login is the one stage with a choice of path, and its progress returns to the game
 * through the virtual methods that LoginHelper calls.
 */
#include "online/online_game.h"

#include "online/ads/rewrad_video_ads_manager.h"
#include "online/analytics/analytics_sdk.h"
#include "online/analytics/social_sdk.h"
#include "online/carried/socket/message.h"
#include "online/events/log_event_manager.h"
#include "online/events/tumblo_event_report.h"
#include "online/login/login_helper.h"
#include "platform/ad_networks.h"

namespace tumblo {

void OnlineGame::OnLaunch() { TumbloEventReport::Instance().InitEvent(); }

void OnlineGame::OnNetworkFound() { TumbloEventReport::Instance().AddOpenAppEvent(); }

void OnlineGame::StartSdks() {
  RewradVideoAdsManager::GetInstance().InitSDK();
  AnalyticsSDK::GetInstance().Init();
  SocialSDK::GetInstance().Init();
}

void OnlineGame::LogIn(bool reuse_stored_login) {
  LoginHelper& login = LoginHelper::Instance();
  login.Init();
  if (reuse_stored_login) {
    // Skips the device login, so BaseParam and CommonJSON must already hold the stored account. If
    // the server refuses it, OnBaseData falls back to DoLogin.
    login.LoadConfig();
  } else {
    login.DoLogin();
  }
}

void OnlineGame::OnExit() { Message::Instance().stopHeartBeat(); }

void OnlineGame::OnPause(bool paused) { IronSourceNetwork::Instance().SetPaused(paused); }

void OnlineGame::LoadAds() { RewradVideoAdsManager::GetInstance().LoadAds(); }

void OnlineGame::StartKeepAlive() { LoginHelper::RefreshLivingPush(); }

void OnlineGame::ReportPushClick() { TumbloEventReport::Instance().btnClikPush(); }

void OnlineGame::ReportRefreshClick() { TumbloEventReport::Instance().btnClickRefresh(); }

void OnlineGame::ReportLoadingShown() {
  LogEventManager::Instance().CreatZorvelEvent(LogEventType::ShowLoading);
  LogEventManager::Instance().WaitReport(false);
}

}  // namespace tumblo
