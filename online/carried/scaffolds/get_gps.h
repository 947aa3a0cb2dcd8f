// Asks an outside service which city the device is in. Nothing is asked while the settings name no such service.
#pragma once

#include <string>

#include "engine/io/web.h"
#include "engine/scene/component.h"

namespace tumblo {

class GetGPS : public Component {
 public:
  static inline std::string TheCurrentCity = "CN";

  // After every look-up, whatever came of it.
  Action OnGetLocationDataOKEvent;

  void ToGetLocationData();

 private:
  void OnAwake() override { ToGetLocationData(); }
  Routine LookUp();
  static void Read(const WebReply& reply);
};

}  // namespace tumblo
