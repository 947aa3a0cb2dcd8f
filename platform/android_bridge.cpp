/*
 * Methods are kept by object and name, and a call is looked up once it reaches the main thread, so
 * a method exposed in the meantime is still found.
 */
#include "platform/android_bridge.h"

#include "engine/core/main_thread.h"
#include "platform/device.h"

namespace tumblo {

std::string AndroidBridge::MainActivity() { return Device::Instance().PackageId() + ".MainActivity"; }

void AndroidBridge::Expose(std::string object, std::string name, Method method) {
  // Exposing the same pair again replaces its method.
  exposed_[{std::move(object), std::move(name)}] = std::move(method);
}

void AndroidBridge::CallApp(std::string object, std::string name, std::string argument) {
  // The Ref lets a queued call do nothing once the bridge is gone.
  MainThread::Post([bridge = Ref(this), target = std::pair(std::move(object), std::move(name)), argument] {
    if (!bridge) return;
    const auto found = bridge->exposed_.find(target);
    if (found != bridge->exposed_.end() && found->second) {
      found->second(argument);
    } else {
      Log::Warning("The Android side called {}.{}, which is not there", target.first, target.second);
    }
  });
}

}  // namespace tumblo
