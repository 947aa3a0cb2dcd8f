// The social SDK: a login, and app events.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/answer.h"
#include "platform/provided.h"

namespace tumblo {

struct SocialEvent {
  std::string name;
  std::optional<double> value_to_sum;
  std::vector<std::pair<std::string, std::string>> parameters;
};

class SocialService : public Provided<SocialService> {
 public:
  // This and LogIn answer whatever the outcome; IsInitialized and IsLoggedIn tell which it was.
  virtual void Initialize(Answer<> done) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;

  virtual void LogIn(const std::vector<std::string>& read_permissions, Answer<> done) = 0;
  virtual void LogOut() = 0;
  virtual bool IsLoggedIn() const = 0;
  // Empty while nobody is logged in.
  virtual std::string AccessToken() const = 0;

  virtual void LogEvent(const SocialEvent& event) = 0;
};

}  // namespace tumblo
