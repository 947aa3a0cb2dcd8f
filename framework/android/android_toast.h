// The system's own short message, over whatever is on the screen.
#pragma once

#include <string_view>

#include "platform/android_bridge.h"

namespace tumblo {

struct AndroidToast {
  static void ToastShow(std::string_view showMSG) { AndroidBridge::Instance().ShowToast(showMSG); }
};

}  // namespace tumblo
