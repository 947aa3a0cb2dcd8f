// The Android side on a desktop: toasts and shares are drawn, and the native library only takes note.
#pragma once

#include "engine/scene/node.h"
#include "platform/android_bridge.h"
#include "platform/desktop/overlay.h"
#include "platform/desktop/stand_in.h"

namespace tumblo {

// Records "Toast", "Share", and each static method under its own name, with its class and arguments.
class DesktopAndroid final : public AndroidBridge, public StandIn {
 public:
  void CallStatic(std::string_view class_name, std::string_view method, std::vector<AndroidValue> args) override;
  void ShowToast(std::string_view text) override;
  void Share(const SharedFile& shared) override;

 private:
  Ref<Node> toast_;
  ForegroundOverlay share_notice_;
};

}  // namespace tumblo
