// The desktop's own browser.
#pragma once

#include "engine/core/ref.h"
#include "platform/browser.h"
#include "platform/desktop/stand_in.h"

namespace tumblo {

// Records "Open". Without a display that is all it does; with one it hands the address to the system's opener, and
// says so when nothing can open it.
class DesktopBrowser final : public Browser, public StandIn {
 public:
  explicit DesktopBrowser(bool headless) : headless_(headless) {}

 private:
  void Launch(const std::string& address) override;

  bool headless_;
  Tracked life_;
};

}  // namespace tumblo
