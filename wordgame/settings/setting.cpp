/*
 * Runs the settings panel: music and sound switches, links, the rating screen and Facebook
 * binding. One kept tween moves the panel, forwards to open and backwards to close, and the screen
 * is hidden once the tween has rewound. Binding goes from FBLogin, through the Facebook login if
 * there is no session yet, to BindFBToken and then OnBound, which adopts the account that the
 * server returns.
 */
#include "wordgame/settings/setting.h"

#include "framework/config/shared_config.h"
#include "framework/sound/sound_manager.h"
#include "online/analytics/social_sdk.h"
#include "online/events/log_event_manager.h"
#include "online/login/login_helper.h"
#include "platform/browser.h"
#include "platform/social_service.h"
#include "wordgame/common/notch.h"
#include "wordgame/home/home.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/rewards/currency_tip.h"
#include "wordgame/settings/application_score.h"

namespace tumblo {
namespace {

constexpr Vec2 defultVec3{-1200, 0};
constexpr float kSlideSeconds = 0.3f;

void SetTip(std::string_view tipMsg) { CurrencyTip::GetInstance()->SetTip(tipMsg); }

void DoPripolicy() {
  LogEventManager::Instance().UIActionEvent(LogEventType::Setting_Clcik_Policy);
  Browser::Open(GameConfig::PRIVACY_POLICY_URL);
}

void DoTeamService() {
  LogEventManager::Instance().UIActionEvent(LogEventType::Setting_Clcik_TeamService);
  Browser::Open(GameConfig::TEAM_SERVICE_URL);
}

void ShowAppScore() {
  LogEventManager::Instance().UIActionEvent(LogEventType::Setting_Clcik_RateApp);
  ShowScreen<ApplicationScore>();
}

}  // namespace

void Setting::OnCreate() {
  layer = Layer::ChessPopLayer;
  OnClick("outside", {this, &Setting::CloseSetting});
  OnClick("Back/close", {this, &Setting::CloseSetting});
  OnClick("musicon", {this, [this] { SetMusic(false); }});
  OnClick("musicoff", {this, [this] { SetMusic(true); }});
  OnClick("soundon", {this, [this] { SetSound(false); }});
  OnClick("soundoff", {this, [this] { SetSound(true); }});
  ShowSwitches();
  // The node is kept because OpenSetting and OnBound show or hide this button by whether the
  // account has Facebook bound.
  FBLoginObj = OnClick("BtnGrid/FBLogin", {this, &Setting::FBLogin});
  OnClick("BtnGrid/Policy", &DoPripolicy);
  OnClick("BtnGrid/Service", &DoTeamService);
  OnClick("BtnGrid/RateUs", &ShowAppScore);
  MoveBelowNotch(Child("Back/Title"));
}

void Setting::OpenSetting(From from) {
  fromUI = from;
  LogEventManager::Instance().UIShowEvent(LogEventType::ShowSetting);
  // The tween is made on the first opening, from the place off to the left, and later openings
  // replay it. Keep lets it outlast its end, which CloseSetting needs to run it back.
  if (SettingTween) {
    SettingTween->PlayForward();
  } else {
    mPrefab->SetPosition(defultVec3);
    SettingTween = Tween::Move(mPrefab, {0, 0}, kSlideSeconds).Keep().OnRewind([] { HideScreen<Setting>(); });
  }
  FBLoginObj->SetActive(PlayerInfoManager::Instance().GetPlayer().facebookId.IsEmpty());
}

// OpenSetting must have run before, since it makes the tween. The screen stays up until the rewind
// ends, so that the slide out is seen.
void Setting::CloseSetting() {
  if (fromUI == From::Home) FindScreen<Home>()->SetStar(true);
  SettingTween->PlayBackwards();
}

// Each switch is a pair of nodes, of which one shows. Only a volume of exactly 1 counts as on.
void Setting::ShowSwitches() {
  Child("musicon")->SetActive(GameConfig::MusicVolumn == 1);
  Child("musicoff")->SetActive(GameConfig::MusicVolumn != 1);
  Child("soundon")->SetActive(GameConfig::SoundVolumn == 1);
  Child("soundoff")->SetActive(GameConfig::SoundVolumn != 1);
}

void Setting::SetMusic(bool on) {
  LogEventManager::Instance().UIActionEvent(LogEventType::Setting_Click_Music, on ? "on" : "off");
  SoundManager::SetMusic(on);
  ShowSwitches();
}

void Setting::SetSound(bool on) {
  LogEventManager::Instance().UIActionEvent(LogEventType::Setting_Click_Sound, on ? "on" : "off");
  SoundManager::SetSound(on);
  // For this run only: the stored switch is the ball-drop game's.
  SharedConfig::SOUND_ENABLE = on;
  ShowSwitches();
}

void Setting::FBLogin() {
  LogEventManager::Instance().UIActionEvent(LogEventType::Setting_Clcik_SignFB);
  if (SocialService::Instance().IsLoggedIn()) return BindFBToken();
  SocialSDK& social = SocialSDK::GetInstance();
  // Both handlers are set before the login starts, so that its outcome finds them.
  social.SocialLoginSuccess = {this, [this](const std::string&) { BindFBToken(); }};
  social.SocialLoginFailed = [] { SetTip("Facebook Login Failed,Please try Again!"); };
  social.SocialLogin();
}

void Setting::BindFBToken() {
  const BindFacebookBody body{.facebookToken = SocialService::Instance().AccessToken()};
  // An answer without an access token does not pass, because OnBound adopts the account from it.
  Request<PlayerInfo>("/account/bindFacebook", body)
      .Needs([](const PlayerInfo& account) { return !account.accessToken.IsEmpty(); })
      .Send({this, &Setting::OnBound});
}

void Setting::OnBound(const Outcome<PlayerInfo>& outcome) {
  // The data is used only past both returns. A failure shows a fixed text, a refusal the message
  // that came with it.
  if (outcome.Failed()) return SetTip("Bind Facebook Failed,Please try Again!");
  if (outcome.Refused()) return SetTip(outcome.message);
  FBLoginObj->SetActive(false);
  LoginHelper::AdoptAccount(outcome.data);
  PlayerInfoManager::Instance().RefreshPlayer(outcome.data);
}

}  // namespace tumblo
