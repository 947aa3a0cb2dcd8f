// State that both games and the services share for the whole run, and a few small helpers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/graphics/sprite.h"
#include "protocol/app_config.h"
#include "protocol/common.h"

namespace tumblo {

struct PlayZone {
  static constexpr char AppName[] = "Quenlo";

  static inline std::string AppVersion = "1.0.2";
  // The app's page in the store.
  static inline std::string GoogleAppScore;
  static inline CommonParam BaseParam;
  // The whole body of a request that has nothing else to say: BaseParam as of the last BuildCommonJSON.
  static inline std::string CommonJSON;
  static inline AppConfig SERVER_Config;

  static inline bool showTablePlaque = false;
  static inline bool showMiddleAds = false;
  static inline bool showTopBannerAds = false;
  static inline bool showButtomBannerAds = false;
  static inline bool showPromo = false;
  static inline bool bombAdsFirst = false;
  static inline bool adsVideoLoaderOver = false;

  // How far the word game's top objects move down on a screen with a notch.
  static inline bool IPHONE_ISBangsScreen = false;
  static inline int UI_TOP_DOWN = 0;
  static inline bool IsIosStoreCheck = false;

  static inline std::string ScreenShotPath;
  // What stands in for an avatar, and for a level's backdrop, that could not be loaded.
  static inline Sprite DefultHeadSprite;
  static inline Sprite DefultGameSprite;
  // Milliseconds on the device's clock.
  static inline std::int64_t LAST_LOAD_TIME = 0;

  static void BuildCommonJSON();

  // Between the server's words and the word game's currency numbers. Anything unknown counts as tokens.
  static int GetClientGoldType(std::string_view serverType);
  static std::string_view GetServerGoldType(int type);
  static bool IsEmail(std::string_view text);
  // Cents as dollars with two decimals; nothing at all is "0".
  static std::string KeepTwoNumber(int cents);
  // 7 is "07".
  static std::string KeepTimeDefult(int number);
  // Asks for more rewarded videos, at most once in five seconds.
  static void DoAdsLoad();
};

}  // namespace tumblo
