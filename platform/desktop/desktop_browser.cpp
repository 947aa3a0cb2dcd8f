#include "platform/desktop/desktop_browser.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "platform/android_bridge.h"

namespace tumblo {

void DesktopBrowser::Launch(const std::string& address) {
  Record("Open", address);
  if (headless_ || SDL_OpenURL(address.c_str()) == 0) return;
  Log::Warning("The browser did not open: {}", SDL_GetError());
  AndroidBridge::Instance().ShowToast("No app can open this link");
}

}  // namespace tumblo
