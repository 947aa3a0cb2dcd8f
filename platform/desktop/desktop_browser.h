// The desktop's own browser.
#pragma once

#include "platform/browser.h"
#include "platform/desktop/stand_in.h"

namespace tumblo {

// Records "Open". Without a display that is all it does.
class DesktopBrowser final : public Browser, public StandIn {
 public:
  explicit DesktopBrowser(bool headless) : headless_(headless) {}

 private:
  void Launch(const std::string& address) override;

  bool headless_;
};

}  // namespace tumblo
