/*
 * Calls static methods of the app's Android library to start its keep-alive service and to post
 * notifications. Texts and picture paths travel in a Java model object, filled through its setters
 * and passed as the only argument. Init has to run before SetLivingNotification, while
 * SetNormalNotification does not depend on it.
 */
#include "online/notifications/notification_manager.h"

#include "engine/io/files.h"
#include "framework/core/looper.h"
#include "framework/pictures/image_cache.h"
#include "online/http/http_client.h"
#include "platform/android_bridge.h"

namespace tumblo {
namespace {

// These classes and methods are found by name at run time, so a name that differs from the Java
// side is not noticed when the C++ is built.
constexpr char ANDROID_KeepLive[] = "com.zorvel.libs.notif.keeplive.KeepLiveUtil";
constexpr char ANDROID_KeepLivingInitMethodName[] = "initKeepLive";

constexpr char ANDROID_LivingNotificationUtils[] = "com.zorvel.libs.notif.keeplive.config.NotificationUtils";
constexpr char ANDROID_LivingNotificationMsgs[] = "com.zorvel.libs.notif.service.push.NotificationModel";
constexpr char RefreshLivingNotificationMethodName[] = "sendNotification";

constexpr char ANDROID_NormalNotificationUtils[] = "com.zorvel.libs.notif.service.push.NotificationHelper";
constexpr char ANDROID_NormalNotificationMsgs[] = "com.zorvel.libs.notif.service.push.PushModel";
constexpr char NormalNotificationMethodName[] = "sendNotificationCompat";

}  // namespace

void NotificationManager::Init() {
  AndroidBridge::Instance().CallStatic(ANDROID_KeepLive, ANDROID_KeepLivingInitMethodName,
                                       {AndroidBridge::MainActivity()});
  IsInitNotification = true;
}

void NotificationManager::SetLivingNotification(const PushNotification& livingPush) {
  // The request is dropped, not kept for later, so the caller has to repeat it after Init.
  if (!IsInitNotification) return Looper::LogError("Please Init Android Notification First");

  // Named after the hash of the image's address, so the same address gives the same file each
  // time.
  const std::string image = Files::DataFolder() / fmt::format("{}.jpg", ImageCache::Hash(livingPush.image));
  const AndroidObject model{ANDROID_LivingNotificationMsgs,
                            {{"setTitle", livingPush.title},
                             {"setBody", livingPush.body},
                             {"setImgPath", image},
                             {"setLogoPath", GameConfig::DEFULT_PUSH_LOGO_PATH}}};
  // The model is captured by value because the callback may run after livingPush is gone. The
  // result is ignored, so the text is shown even without its picture.
  const auto send = [model](bool) {
    AndroidBridge::Instance().CallStatic(ANDROID_LivingNotificationUtils, RefreshLivingNotificationMethodName, {model});
  };
  HTTPClient::Instance()->LoadPhoto(livingPush.image, image, {this, send});
}

void NotificationManager::SetNormalNotification(const std::string& title, const std::string& body) {
  const AndroidObject model{ANDROID_NormalNotificationMsgs, {{"setTitle", title}, {"setBody", body}}};
  AndroidBridge::Instance().CallStatic(ANDROID_NormalNotificationUtils, NormalNotificationMethodName, {model});
}

}  // namespace tumblo
