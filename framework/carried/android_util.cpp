/*
 * Hands invitations and pictures to static methods of the app's Android activity and takes its
 * login and purchase results back. OnAwake exposes four methods under the object's name, and these
 * pass the text on to the receiver fields. The invitation methods meet in Share, which adds the
 * link from the settings; a picture of the screen first goes through a routine.
 */
#include "framework/carried/android_util.h"

#include "engine/graphics/display.h"
#include "engine/scene/node.h"
#include "framework/config/game_config.h"
#include "framework/core/secrets.h"
#include "platform/android_bridge.h"

namespace tumblo {
namespace {

constexpr int kScreenshotShareType = 1;

void CallActivity(std::string_view method, std::vector<AndroidValue> arguments) {
  AndroidBridge::Instance().CallStatic(AndroidBridge::MainActivity(), method, std::move(arguments));
}

}  // namespace

TEMPLATE_COMPONENT(AndroidUtil);

void AndroidUtil::Share(std::string_view title, std::string_view description, int type) const {
  const std::string& link = GameConfig::settings.developer.invitation_url;
  if (!link.empty()) CallActivity("WeChatShare", {link, std::string(title), std::string(description), type});
}

// The rules text becomes the description. Room 12 gives the title "Join my table in room 12".
void AndroidUtil::SharePlay(std::string_view room, std::string_view rules, int type) const {
  Share(fmt::format("Join my table in room {}", room), rules, type);
}

void AndroidUtil::ShareDDZPlay(std::string_view room, std::string_view rules, int type) const {
  Share(fmt::format("Join my three-player table in room {}", room), rules, type);
}

void AndroidUtil::ShareImage(std::string png, int type) const {
  CallActivity("WeChatShareImage", {std::move(png), type});
}

void AndroidUtil::ShareImage(Rect pixels) { StartRoutine(this, CaptureAndShare(pixels)); }

void AndroidUtil::OnAwake() {
  AndroidBridge& bridge = AndroidBridge::Instance();
  bridge.Expose(Object().Name(), "WeChatLoginCallBack", {this, &AndroidUtil::WeChatLoginCallBack});
  bridge.Expose(Object().Name(), "WeChatLoginError", {this, &AndroidUtil::WeChatLoginError});
  bridge.Expose(Object().Name(), "PurchaseSuccess", {this, &AndroidUtil::PurchaseSuccess});
  bridge.Expose(Object().Name(), "PurchaseFailure", {this, &AndroidUtil::PurchaseFailure});
}

void AndroidUtil::OnDisable() { Log::Info("AndroidUtil is disabled"); }

Routine AndroidUtil::CaptureAndShare(Rect pixels) const {
  // The capture reads finished pixels, so it has to wait until the frame is drawn.
  co_await EndOfFrame();
  // Two arguments choose the overload that sends a PNG, not the one that would start this routine
  // again.
  ShareImage(Display::Capture(pixels).EncodePng(), kScreenshotShareType);
}

void AndroidUtil::HearOfLogin(const Receiver& receiver, const std::string& text) {
  // The log gets the masked text, while the receiver gets the full one.
  Log::Info("{}", MaskJson(text));
  if (!receiver || text.empty()) return Log::Info("WeChatLoginInfo is null");
  receiver(text);
}

}  // namespace tumblo
