// The analytics, social and attribution SDKs on a desktop: they take note, answer, and send nothing anywhere.
#pragma once

#include "platform/analytics_service.h"
#include "platform/attribution_service.h"
#include "platform/desktop/stand_in.h"
#include "platform/social_service.h"

namespace tumblo {

// Records each call under its method's name. "CheckDependencies" and "ListenForPush" can be scripted.
class RecordingAnalytics final : public AnalyticsService, public StandIn {
 public:
  void CheckDependencies(Answer<int> status) override;
  void EnableCollection() override { Record("EnableCollection"); }
  void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;
  void ListenForPush(Answer<std::string> token, Answer<PushMessage> message) override;
  void Subscribe(const std::string& topic) override { Record("Subscribe", topic); }
  void Unsubscribe(const std::string& topic) override { Record("Unsubscribe", topic); }
  void RequestNotificationPermission() override { Record("RequestNotificationPermission"); }

  // What the push service would do.
  void RenewToken(const std::string& token) const { token_(token); }
  void Push(const PushMessage& message) const { message_(message); }

 private:
  Answer<std::string> token_;
  Answer<PushMessage> message_;
};

// Records each call under its method's name. "Initialize" and "LogIn" can be scripted.
class RecordingSocial final : public SocialService, public StandIn {
 public:
  void Initialize(Answer<> done) override;
  bool IsInitialized() const override { return initialized_; }
  void ActivateApp() override { Record("ActivateApp"); }
  void LogIn(const std::vector<std::string>& read_permissions, Answer<> done) override;
  void LogOut() override;
  bool IsLoggedIn() const override { return logged_in_; }
  std::string AccessToken() const override;
  void LogEvent(const SocialEvent& event) override;

 private:
  bool initialized_ = false;
  bool logged_in_ = false;
};

// Records each call under its method's name. "Launch" can be scripted; every install is organic.
class RecordingAttribution final : public AttributionService, public StandIn {
 public:
  void Launch(const AttributionConfig& config, Answer<Attribution> changed) override;
  void Track(const AttributionEvent& event) override;

  // What the attribution service would do.
  void Attribute(const Attribution& attribution) const { changed_(attribution); }

 private:
  Answer<Attribution> changed_;
};

}  // namespace tumblo
