/*
 * Builds a login body as JSON from either of two buttons and sends nothing. The guest button does
 * so at once from the device's id, while the social one waits for the SDK to bring a token. Both
 * show BtnMask, and only a failed social login hides it again.
 */
#include "wordgame/carried/login.h"

#include "online/analytics/social_sdk.h"
#include "online/events/log_event_manager.h"
#include "online/login/login_helper.h"

namespace tumblo {

void Login::OnCreate() {
  layer = Layer::ChessScene;
  BtnMask = Child("BtnMask");
  OnClick("FBLogin", {this, &Login::ClickSocial})->SetActive(!PlayZone::IsIosStoreCheck);
  OnClick("GuestLogin", {this, &Login::ClickGuest});

  SocialSDK& social = SocialSDK::GetInstance();
  social.SocialLoginSuccess = {this, [this](const std::string& token) { Prepare({.facebookToken = token}); }};
  social.SocialLoginFailed = {this, [this] { BtnMask->SetActive(false); }};

  LogEventManager::Instance().CreatZorvelEvent(LogEventType::ShowLogin);
  LogEventManager::Instance().WaitReport(false);
  LoginHelper::Instance().Init();
}

void Login::ClickSocial() {
  LogEventManager::Instance().CreatZorvelEvent(LogEventType::Login_Click_FB);
  BtnMask->SetActive(true);
  SocialSDK::GetInstance().SocialLogin();
}

void Login::ClickGuest() {
  LogEventManager::Instance().CreatZorvelEvent(LogEventType::Login_Click_Guest);
  BtnMask->SetActive(true);
  Prepare({.deviceId = PlayZone::BaseParam.deviceId});
}

// The common parameters are filled in at this moment, and each call replaces the body prepared
// before.
void Login::Prepare(LoginBody body) {
  body.commonParam = PlayZone::BaseParam;
  bodyJson = ToJson(body);
}

}  // namespace tumblo
