/*
 * Takes the player from a device login, or from a stored one, to a loading bar that may run full.
 * DoLogin leads through OnLogin and AdoptAccount to LoadConfig, whose reply reaches OnBaseData and
 * is spread over the game's parts by Apply; a refused reply goes back to DoLogin. Two flags, one
 * for the applied data and one for the store, are set in either order, and CheckGoGame lets the
 * bar finish once both are true.
 */
#include "online/login/login_helper.h"

#include "engine/io/prefs.h"
#include "framework/config/shared_config.h"
#include "framework/config/stored_keys.h"
#include "framework/core/looper.h"
#include "framework/core/version.h"
#include "online/ads/rewrad_video_ads_manager.h"
#include "online/analytics/attribution_sdk.h"
#include "online/clock/server_now_time.h"
#include "online/notifications/notification_manager.h"
#include "online/online_game.h"
#include "online/purchases/granted_orders.h"
#include "online/purchases/iap_manager.h"
#include "online/purchases/shop_ctrl.h"

namespace tumblo {
namespace {

// How far the loading bar may run.
constexpr float kLoginSent = 0.2f;
constexpr float kLoginAnswered = 0.4f;
// A start with a stored login begins at this step, without the two before it.
constexpr float kDataAskedFor = 0.8f;
constexpr float kDataArrived = 0.9f;
constexpr float kReady = 1;

// An accepted reply without a token fails this check, becomes a failed outcome and is asked for
// again, so AdoptAccount never stores an empty token from DoLogin.
bool HasToken(const PlayerInfo& account) { return !account.accessToken.IsEmpty(); }

// The game can do without the rest: a catalogue can be asked for later, and there may be no ads.
bool HasEssentials(const BaseData& data) {
  // Apply and its helpers dereference data.conf without testing it; they rely on this check having
  // turned a reply without it into a failure.
  return data.conf && data.userBaseInfo && data.tumbloBaseData && !data.today.IsEmpty();
}

void CopySharedSwitches(const BaseData& data) {
  Log::Info("{}=============", data.devVersion);
  SharedConfig::devVersion = data.devVersion;
  SharedConfig::USER_IS_VIP = data.vip;
  SharedConfig::USER_VIP_END_TIME = data.vipEndDate.Str();
  SharedConfig::CAN_SOME_EVENTS_REPORT = data.conf->needReportCommonLog;
  SharedConfig::LOGO_TIPS_SHOW_MILLION_SECONDS = data.conf->logoTipsMinIntervalMillionSeconds;
}

// Posts the update prompt where one is due, and returns whether this version may play.
bool PassesVersionGate(const AppConfig& conf) {
  Looper::Log("appMinVersion {}, appReviewVersion {}", conf.appMinVersion, conf.appReviewVersion);
  // With version 1.2.0 and a minimum of 1.3.0, the prompt cannot be closed and false makes Apply
  // stop before it sets baseDataSetComplete, so the bar does not get its last target.
  if (!LoginHelper::AppVersionCanGame(PlayZone::AppVersion, conf.appMinVersion)) {
    LoginHelper::SetUpdateTip(conf.appUpdateMessage, conf.appLink, false);
    return false;
  }
  // AppVersionCanGame accepts equal versions too, so the text comparison is what rules out the
  // running version itself. An empty review version means that there is nothing to offer.
  const bool newer_exists = conf.appReviewVersion.Str() != PlayZone::AppVersion && !conf.appReviewVersion.IsEmpty() &&
                            LoginHelper::AppVersionCanGame(conf.appReviewVersion, PlayZone::AppVersion);
  // The title only decides whether to prompt; it is not passed on. This prompt can be closed, and
  // the version still passes.
  if (newer_exists && !conf.appUpdateTitle.IsEmpty() && !conf.appUpdateMessage.IsEmpty()) {
    LoginHelper::SetUpdateTip(conf.appUpdateMessage, conf.appLink, true);
  }
  return true;
}

void KeepServerConfig(const BaseData& data) {
  PlayZone::showTablePlaque = data.showTablePlaque;
  PlayZone::showMiddleAds = data.showMiddleAds;
  PlayZone::showTopBannerAds = data.showTopBannerAds;
  PlayZone::showButtomBannerAds = data.showButtomBannerAds;
  PlayZone::showPromo = data.showPromo;
  PlayZone::bombAdsFirst = data.bombAdsFirst;

  // The reference is to the stored copy, so the divisions leave the received data alone. As each
  // call starts from newly received values, 5000 becomes 5 however often the data are applied.
  AppConfig& conf = PlayZone::SERVER_Config = *data.conf;
  // These three arrive in milliseconds and are read in seconds.
  conf.userWorthCheckMillionSeconds /= 1000;
  conf.btnshinetimespace /= 1000;
  conf.bombstaytime /= 1000;
}

}  // namespace

void LoginHelper::Init() { OnlineGame::Current().BeginLoading(); }

void LoginHelper::DoLogin() {
  OnlineGame::Current().SetLoadingTarget(kLoginSent);
  // The login request takes its commonParam from BaseParam when it is sent, so the old account has
  // to be cleared before that or it would travel along.
  PlayZone::BaseParam.accessToken = "";
  PlayZone::BaseParam.uid = 0;
  // Failures and refusals are both repeated, so OnLogin can use the data without looking at the
  // verdict.
  Request<PlayerInfo>("/account/login", LoginBody{.deviceId = PlayZone::BaseParam.deviceId})
      .Needs(HasToken)
      .SendUntilAccepted({this, &LoginHelper::OnLogin});
}

void LoginHelper::OnLogin(const Outcome<PlayerInfo>& outcome) {
  OnlineGame::Current().SetLoadingTarget(kLoginAnswered);
  AdoptAccount(outcome.data);
  LoadConfig();
}

void LoginHelper::AdoptAccount(const PlayerInfo& account) {
  PlayZone::BaseParam.accessToken = account.accessToken;
  PlayZone::BaseParam.uid = account.uid;
  // Must follow the two assignments: LoadData sends CommonJSON as its whole body, and would
  // otherwise still send the previous account's parameters.
  PlayZone::BuildCommonJSON();
  Prefs::SetString(stored::kAppVersion, PlayZone::AppVersion);
  Prefs::SetString(stored::kServerToken, account.accessToken);
  Prefs::SetInt(stored::kServerId, account.uid);
}

void LoginHelper::LoadConfig() {
  OnlineGame::Current().SetLoadingTarget(kDataAskedFor);
  LoadData();
}

void LoginHelper::LoadData() {
  // A reply that lacks the essentials counts as a failure and is repeated, so OnBaseData hears
  // only of an acceptance or a refusal.
  Request<BaseData>("/index/baseData").Needs(HasEssentials).SendUntilAnswered({this, &LoginHelper::OnBaseData});
}

void LoginHelper::OnBaseData(const Outcome<BaseData>& outcome) {
  OnlineGame::Current().SetLoadingTarget(kDataArrived);
  // Returns before anything is applied, as a refusal carries no usable data. The new login ends in
  // LoadConfig, which asks again with the new token.
  if (outcome.Refused()) return DoLogin();
  BASEDATA_SUCCEED = true;
  if (AttributionSDK::ATTRIBUTION_CHANGED_CALL) AttributionSDK::SetSendData();
  Apply(outcome.data);
}

void LoginHelper::Apply(const BaseData& data) {
  OnlineGame& game = OnlineGame::Current();
  // OnlineGame promises its games this order: the clock is set before ApplyStartData, and the
  // shared switches are copied before ApplyPlayerData.
  SetServerTime(data.timestamp, data.today, data.todayLeftTime);
  game.ApplyStartData(data);
  CopySharedSwitches(data);
  game.ApplyPlayerData(data);
  // Nothing of this run has been given yet, so what the server no longer lists has been confirmed for good.
  GrantedOrders::KeepOnly(data.skuRewards);
  // Comes before the version gate, so a version that is about to be turned away is still handed
  // its outstanding purchases.
  if (!data.skuRewards.empty()) game.HandlePurchaseData(data.skuData, data.skuRewards);
  if (!PassesVersionGate(*data.conf)) return;

  KeepServerConfig(data);
  // Set before SetData is called, so that a completion reported during that call would find its
  // listener.
  IAPManager::GetInstance().Init_Complete = {this, &LoginHelper::IapInitComplete};
  if (data.skuData) {
    ShopCtrl::Instance().SetData(*data.skuData);
  } else {
    iapComplete = true;  // there is no store to wait for
  }
  game.SetDailyReward(data.dailyReward.OrDefault().rewardData);
  RewradVideoAdsManager::GetInstance().SetCofig(data.ads.OrDefault().all);
  if (const auto& pushes = data.conf->notifications; !pushes.empty()) {
    Looper::Log("{}: {}", pushes.front().title, pushes.front().body);
  }
  // Set only after every owner above has its data, so an earlier IapInitComplete cannot fill the
  // bar too soon.
  baseDataSetComplete = true;
  CheckGoGame();
}

void LoginHelper::IapInitComplete() {
  iapComplete = true;
  CheckGoGame();
}

// Called once by Apply and again by IapInitComplete, and whichever comes second finds both flags
// set. ServerTimeRepeat runs on each call, whether or not the flags are set.
void LoginHelper::CheckGoGame() {
  if (iapComplete && baseDataSetComplete) OnlineGame::Current().SetLoadingTarget(kReady);
  ServerNowTime::Instance().ServerTimeRepeat();
}

void LoginHelper::SetServerTime(std::int64_t timestamp, std::string_view today, std::int64_t todayLeftTime) {
  ServerNowTime::Instance().SetServerTime({.timestamp = timestamp, .today = today, .todayLeftTime = todayLeftTime});
}

void LoginHelper::PurchaseRewardReport(OptionalText skuId, OptionalText purchaseToken, OptionalText orderId) {
  const PurchaseCommodityReportBody order{
      .skuId = std::move(skuId), .purchaseToken = std::move(purchaseToken), .orderId = std::move(orderId)};
  // Repeated after failures, while a refusal ends it. No callback is given, so the caller learns
  // of neither.
  Request<>("/commodity/dealOrder", order).SendUntilAnswered();
}

bool LoginHelper::AppVersionCanGame(std::string_view appVersion, std::string_view minVersion) {
  // Equal versions compare as 0 and pass, so the minimum version itself may play.
  return CompareVersions(appVersion, minVersion) >= 0;
}

void LoginHelper::SetUpdateTip(std::string_view updataMsg, std::string_view updataUrl, bool canClose) {
  // Set for the forced prompt and for the one that can be closed alike.
  SharedConfig::APP_CAN_UP_NEW_VERSION = true;
  OnlineGame::Current().ShowUpdatePrompt(updataMsg, updataUrl, canClose);
}

void LoginHelper::RefreshLivingPush() { NotificationManager::Instance().Init(); }

}  // namespace tumblo
