// The computer, presented as a phone.
#pragma once

#include <string>

#include "platform/desktop/stand_in.h"
#include "platform/device.h"

namespace tumblo {

struct DeviceFacts {
  std::string id;  // when empty, one that is made on the first run and kept in the data folder
  std::string model = "Desktop";
  std::string operating_system = "Linux";
  std::string language = "English";
  std::string region = "US";
  // The game server may be inside the app, so there is always a way to it.
  Reachability network = Reachability::LocalNetwork;
  std::string app_version = "1.0.0";
  std::string package_id = "com.zorvel.tumblo";

  // Takes the language and the region from a locale name such as "de_AT.UTF-8", as far as it names them.
  void SetLocale(std::string_view locale);
  // With the system and the locale of this computer.
  static DeviceFacts OfThisComputer();
};

// Records "Vibrate".
class DesktopDevice final : public Device, public StandIn {
 public:
  explicit DesktopDevice(DeviceFacts given);

  DeviceFacts facts;

  std::string Id() const override { return facts.id; }
  std::string Model() const override { return facts.model; }
  std::string OperatingSystem() const override { return facts.operating_system; }
  std::string Language() const override { return facts.language; }
  std::string Region() const override { return facts.region; }
  Reachability Network() const override { return facts.network; }
  std::string AppVersion() const override { return facts.app_version; }
  std::string PackageId() const override { return facts.package_id; }
  void Vibrate() override { Record("Vibrate"); }
};

}  // namespace tumblo
