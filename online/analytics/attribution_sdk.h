// Launches the attribution SDK from the first scene, and tells the game server where the install came from.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/attribution_service.h"

namespace tumblo {

class AttributionSDK : public Component {
 public:
  // An attribution has arrived.
  static inline bool ATTRIBUTION_CHANGED_CALL = false;

  // Posts the latest attribution, once.
  static void SetSendData();

 private:
  void Configure(const Attributes& attributes) override;
  void OnAwake() override;
  void AttributionChangedCallback(const Attribution& attribution);

  static inline std::string attributionDataJson;

  AttributionConfig config_{.production = true, .logging = false};
};

}  // namespace tumblo
