// The bridge to the social SDK: it starts it, logs app events, and runs the word game's login.
#pragma once

#include <string>

#include "engine/core/callback.h"
#include "framework/core/singleton.h"

namespace tumblo {

class SocialSDK : public Singleton<SocialSDK> {
 public:
  static SocialSDK& GetInstance() { return Instance(); }

  Action SocialInitSuccess;
  // With the access token.
  Callback<const std::string&> SocialLoginSuccess;
  // Never called: a login that fails or is cancelled is silent.
  Action SocialLoginFailed;
  // A login has succeeded in this run.
  bool HasLogin = false;

  void Init();
  // Nothing once HasLogin is set.
  void SocialLogin();
  void SocialLogOut();

  void LogAppEvent(const std::string& eventType, const std::string& content);
  // A step of the tutorial: 0 the login, 1 a level, 2 a video, 3 a result.
  void LogAppEvent(int eventIndex, bool success);
  void LogAppEvent(const std::string& eventSign, const std::string& description, const std::string& success);
  void LogCompleteRegistrationEvent(const std::string& registrationMethod);
  void LogSpendCreditsEvent(const std::string& contentId, const std::string& contentType, double totalValue);
  void LogViewContentEvent(const std::string& contentType, const std::string& contentId, const std::string& currency,
                           double price);

 private:
  void OnSocialInitComplete();
  void LoginCalllBack();
};

}  // namespace tumblo
