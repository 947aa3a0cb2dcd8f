// The attribution SDK, which records where installs came from and what they earn.
#pragma once

#include <optional>
#include <string>

#include "platform/answer.h"
#include "platform/provided.h"

namespace tumblo {

struct AttributionConfig {
  std::string app_token;
  bool production = false;
  bool logging = true;
  bool send_in_background = false;
  bool event_buffering = false;
  bool launch_deferred_deep_link = false;
};

// Where an install came from. The SDK leaves out what it does not know.
struct Attribution {
  std::optional<std::string> adid;
  std::optional<std::string> network;
  std::optional<std::string> adgroup;
  std::optional<std::string> campaign;
  std::optional<std::string> creative;
  std::optional<std::string> click_label;
  std::optional<std::string> tracker_name;
  std::optional<std::string> tracker_token;
};

struct AttributionEvent {
  std::string token;
  std::string partner_parameter;
  std::string partner_value;
  std::optional<double> revenue;
  std::string currency;
  std::string transaction_id;
};

class AttributionService : public Provided<AttributionService> {
 public:
  // Answers when the install's attribution is first known, and whenever it changes.
  virtual void Launch(const AttributionConfig& config, Answer<Attribution> changed) = 0;
  virtual void Track(const AttributionEvent& event) = 0;
};

}  // namespace tumblo
