// The device's facts in the words that the server expects.
#pragma once

#include <string>

#include "framework/config/play_zone.h"
#include "platform/device.h"

namespace tumblo {

// Asks Device at each call, so the answers follow changes such as a new network. The exceptions
// are the fixed platform and the app version, which is read from PlayZone and is there only after
// Launcher::OnStart has set it.
struct PhoneInfo {
  static std::string GetDeviceId() { return Device::Instance().Id(); }
  static std::string GetLanguage() { return Device::Instance().Language(); }
  static std::string GetPhone() { return Device::Instance().Model(); }
  static std::string GetCountry() { return Device::Instance().Region(); }
  static std::string GetPlatform() { return "android"; }
  static std::string GetSystem() { return Device::Instance().OperatingSystem(); }
  static std::string GetAppVersion() { return PlayZone::AppVersion; }

  static std::string GetAccessType() {
    switch (Device::Instance().Network()) {
      case Reachability::CarrierData:
        return "4g";
      case Reachability::LocalNetwork:
        return "wifi";
      // No connection leaves the switch and shares the final return.
      case Reachability::None:
        break;
    }
    return "none";
  }
};

}  // namespace tumblo
