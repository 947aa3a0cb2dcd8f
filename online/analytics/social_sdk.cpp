/*
 * Wraps the social service: initialization and login are asynchronous and end in private
 * callbacks, which check the service's state before they notify the public listeners. The logging
 * methods need no listener; each fills one event and hands it to the service. The tutorial's
 * overloads end in the one that takes three strings, while the one that takes a type and a content
 * also writes a log line.
 */
#include "online/analytics/social_sdk.h"

#include <array>

#include "framework/core/secrets.h"
#include "platform/social_service.h"

namespace tumblo {
namespace {

// The two arrays run in parallel: an index names the same step in both, so an entry must be added
// or moved in both.
constexpr std::array EventContentID{"Login", "GameLevel", "Video", "GameResult"};
constexpr std::array EventDescription{"Player_Into_Game", "Play_Which_Level", "Player_See_RewardVideo", "Game_Result"};

SocialService& Service() { return SocialService::Instance(); }

}  // namespace

void SocialSDK::Init() { Service().Initialize({this, &SocialSDK::OnSocialInitComplete}); }

void SocialSDK::OnSocialInitComplete() {
  // This callback brings no result, so the service itself is asked. If it has not initialized, no
  // listener hears of it.
  if (!Service().IsInitialized()) return;
  Service().ActivateApp();
  SocialInitSuccess();
}

void SocialSDK::SocialLogin() {
  if (!HasLogin) Service().LogIn({"public_profile", "email", "user_friends"}, {this, &SocialSDK::LoginCalllBack});
}

void SocialSDK::LoginCalllBack() {
  if (!Service().IsLoggedIn()) return;
  // The listener runs while HasLogin is still false, so it should go by the token it is given.
  SocialLoginSuccess(Service().AccessToken());
  HasLogin = true;
}

void SocialSDK::SocialLogOut() { Service().LogOut(); }

void SocialSDK::LogAppEvent(const std::string& eventType, const std::string& content) {
  // A purchase's event carries its receipt.
  Log::Info("{} :  {}", eventType, content.starts_with('{') ? MaskJson(content) : content);
  // The service gets the content in full; masking touches only the log line, and only for text
  // that starts with a brace.
  Service().LogEvent({.name = eventType, .parameters = {{"fb_description", content}}});
}

void SocialSDK::LogAppEvent(int eventIndex, bool success) {
  // For example, index 2 with success gives "Video", "Player_See_RewardVideo" and "1". An index
  // outside 0 to 3, a negative one included, makes at() throw.
  LogAppEvent(EventContentID.at(eventIndex), EventDescription.at(eventIndex), success ? "1" : "0");
}

void SocialSDK::LogAppEvent(const std::string& eventSign, const std::string& description, const std::string& success) {
  Service().LogEvent(
      {.name = "fb_mobile_tutorial_completion",
       .parameters = {{"fb_content_id", eventSign}, {"fb_description", description}, {"fb_success", success}}});
}

void SocialSDK::LogCompleteRegistrationEvent(const std::string& registrationMethod) {
  Service().LogEvent(
      {.name = "fb_mobile_complete_registration", .parameters = {{"fb_registration_method", registrationMethod}}});
}

void SocialSDK::LogSpendCreditsEvent(const std::string& contentId, const std::string& contentType, double totalValue) {
  Service().LogEvent({.name = "fb_mobile_spent_credits",
                      .value_to_sum = totalValue,
                      .parameters = {{"fb_content_id", contentId}, {"fb_content_type", contentType}}});
}

void SocialSDK::LogViewContentEvent(const std::string& contentType, const std::string& contentId,
                                    const std::string& currency, double price) {
  Service().LogEvent(
      {.name = "fb_mobile_content_view",
       .value_to_sum = price,
       .parameters = {{"fb_content_type", contentType}, {"fb_content_id", contentId}, {"fb_currency", currency}}});
}

}  // namespace tumblo
