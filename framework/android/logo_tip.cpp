// <LogoTip/> drives the badge on the launcher icon, and takes the calls that the Android side makes to its object.
#include "engine/scene/node.h"
#include "framework/config/shared_config.h"
#include "framework/startup/game.h"
#include "platform/android_bridge.h"

namespace tumblo {
namespace {

constexpr char ANDROID_LOGO_TIP_SERVICE_UTIL[] = "com.zorvel.libs.notif.service.LaunchIconRedDotJobService";
constexpr char ANDROID_SHOW_LOGO_BADGES_METHOD_NAME[] = "startTimer";
constexpr char ANDROID_CLEAR_LOGO_BADGES_METHOD_NAME[] = "removeRedDot";
constexpr char kSlotsEvent[] = "slots";

void ShowLogoRedTip(std::int64_t millis) {
  AndroidBridge::Instance().CallStatic(ANDROID_LOGO_TIP_SERVICE_UTIL, ANDROID_SHOW_LOGO_BADGES_METHOD_NAME,
                                       {millis, std::int32_t{1}});
}

void ClearLogoRedTip() {
  AndroidBridge::Instance().CallStatic(ANDROID_LOGO_TIP_SERVICE_UTIL, ANDROID_CLEAR_LOGO_BADGES_METHOD_NAME, {});
}

class LogoTip : public Component {
  void OnAwake() override {
    AndroidBridge& android = AndroidBridge::Instance();
    android.Expose(Object().Name(), "ShowSlotUI", {this, &LogoTip::ShowSlotUI});
    android.Expose(Object().Name(), "Click_Android_Push", {this, &LogoTip::Click_Android_Push});
    android.Expose(Object().Name(), "Click_Android_Refresh", {this, &LogoTip::Click_Android_Refresh});
  }

  void OnFocus(bool focused) override {
    if (focused) return ClearLogoRedTip();
    if (!std::exchange(has_lost_focus_, true)) Game::Current().StartKeepAlive();
    if (SharedConfig::LOGO_TIPS_SHOW_MILLION_SECONDS > 0) ShowLogoRedTip(SharedConfig::LOGO_TIPS_SHOW_MILLION_SECONDS);
  }

  void ShowSlotUI(const std::string& eventType) {
    Log::Info("ShoBIGsLOTS----");
    if (eventType == kSlotsEvent) Game::Current().OpenSlots();
  }

  void Click_Android_Push(const std::string& EventType) {
    Log::Info("--------{}", EventType);
    if (EventType == kSlotsEvent) Game::Current().OpenSlots();
    Game::Current().ReportPushClick();
  }

  void Click_Android_Refresh(const std::string& /*nothing*/) { Game::Current().ReportRefreshClick(); }

  bool has_lost_focus_ = false;
};

}  // namespace

TEMPLATE_COMPONENT(LogoTip);

}  // namespace tumblo
