// The switches that the services share with the ball-drop game, whose TumbloConfig extends them.
#pragma once

#include <cstdint>
#include <string>

namespace tumblo {

struct SharedConfig {
  static constexpr char PRE_SOUND_ENABLE_NAME[] = "sound";
  static constexpr char PRE_VIBRATE_ENABLE_NAME[] = "vibrate";

  // The player's own, read at launch.
  static inline bool SOUND_ENABLE = false;
  static inline bool VIBRATE_ENABLE = false;

  // From the start-of-game data.
  static inline bool devVersion = false;
  static inline bool USER_IS_VIP = false;
  static inline std::string USER_VIP_END_TIME;
  static inline bool CAN_SOME_EVENTS_REPORT = false;
  static inline std::int64_t LOGO_TIPS_SHOW_MILLION_SECONDS = 0;

  // An update prompt has been posted and not yet answered.
  static inline bool APP_CAN_UP_NEW_VERSION = false;
};

}  // namespace tumblo
