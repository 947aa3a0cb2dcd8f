// Constants and device-side settings of the whole app.
#pragma once

#include <string>

#include "framework/config/settings.h"

namespace tumblo {

struct GameConfig {
  // Set once, before the first scene loads.
  static inline Settings settings;

  static inline const std::string& ip = settings.socket.ip;
  static inline const int& port = settings.socket.port;
  static inline const std::string& MOPUB_ANDROID_AD_UNITID = settings.ads.mopub_android_unit;
  static inline const std::string& MOPUB_IOS_AD_UNITID = settings.ads.mopub_ios_unit;
  static inline const std::string& APPLOVIN_KEY = settings.ads.applovin_key;
  static inline const std::string& IRONSOURCE_ANDROID_KEY = settings.ads.ironsource_android_key;
  static inline const std::string& IRONSOURCE_IOS_KEY = settings.ads.ironsource_ios_key;
  static inline const std::string& ATTRIBUTION_ANDROID_KEY = settings.attribution.android_key;
  static inline const std::string& ATTRIBUTION_IOS_KEY = settings.attribution.ios_key;
  static inline const std::string& IOSPAYSECRETkey = settings.store.ios_secret;
  static inline const std::string& TEAM_SERVICE_URL = settings.pages.terms;
  static inline const std::string& PRIVACY_POLICY_URL = settings.pages.privacy;
  static inline const std::string& VIP_SERVICE_URL = settings.pages.vip;

  static constexpr int GameBaseWidth = 1125;
  static constexpr int GameBaseHeight = 2001;
  static constexpr float CameraAspect = 0.5625f;
  // The screen, in canvas units.
  static constexpr int GameEndWidth = GameBaseWidth;
  static inline int GameEndHeight = 0;

  // How far the ball-drop game's top objects move down on a screen with a notch.
  static inline bool IPHONE_ISBangsScreen = false;
  static inline int IPHONE_AdaptationBangs_DownHeight = 0;

  static inline std::string DEFULT_PUSH_LOGO_PATH;
  static inline int HTTP_POST_TIME_OUT = 15;  // seconds
  static inline bool EnableDebug = false;
  // 1 is on.
  static inline int MusicVolumn = 1;
  static inline int SoundVolumn = 1;
};

}  // namespace tumblo
