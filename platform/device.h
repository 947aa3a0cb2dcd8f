// Facts about the device and the installed app, and the device's motor.
#pragma once

#include <string>

#include "platform/provided.h"

namespace tumblo {

enum class Reachability { None, CarrierData, LocalNetwork };

class Device : public Provided<Device> {
 public:
  // The same in every run.
  virtual std::string Id() const = 0;
  virtual std::string Model() const = 0;
  virtual std::string OperatingSystem() const = 0;
  // Its English name without blanks: "English", "ChineseSimplified".
  virtual std::string Language() const = 0;
  // Two capital letters: "US".
  virtual std::string Region() const = 0;
  virtual Reachability Network() const = 0;

  virtual std::string AppVersion() const = 0;
  virtual std::string PackageId() const = 0;

  virtual void Vibrate() = 0;
};

}  // namespace tumblo
