// What a theme switch carries from the old board to the new one. The queues themselves travel in
// TumbloConfig::TumbloServerConfig. What the player has paid for and not yet had is in the settings store as well, so
// that the next start gives it after a kill (BoardRewards).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "balldrop/slots/spin_type.h"
#include "protocol/ball_drop.h"

namespace tumblo {

enum class BubbleState { Waiting = -1, Offered, Taken };

// A spin that the player has paid for, waiting for the one under way to end.
struct WaitingSpin {
  bool showMoreSlot;
  SpinType type;
  bool big = false;  // on the big-slots screen's machine
  bool operator==(const WaitingSpin&) const = default;
};

// A prop that the player has paid for and that has not started: announced, or a bomb whose fuse burns.
struct PaidProp {
  std::string prop;
  int seconds;
  bool operator==(const PaidProp&) const = default;
};

struct ValueSaveOnThemeChange {
  // Seconds until the next free ball; -1 when no countdown was running.
  static inline float ADD_BALL_TIME_DOWN_Now = -1;

  static inline BubbleState FLOAT_REWARD_STATE = BubbleState::Waiting;
  static inline std::string FLOAT_REWARD_SHOW_TYPE;
  static inline int FLOAT_REWARD_SHOW_NEXT_INDEX = 0;
  static inline float FLOAT_REWARD_TIME_LEFT_Now = 0;

  // What each bucket shows, in their order.
  static inline std::vector<BottleRewardData> BOTTLE_REWARD_DATA_SHOWING;
  static inline int BOTTLE_REWARD_SHOW_NEXT_INDEX = 0;

  // The spin under way, and its three symbols once the server has named them.
  static inline std::optional<SpinType> SLOT_TYPE;
  static inline std::vector<int> SLOT_REWARD_DATA;
  // Oldest first.
  static inline std::vector<WaitingSpin> SPINS_WAITING;
  static inline std::vector<PaidProp> PROPS_DUE;

  static void SetAddBallTimeDefult() { ADD_BALL_TIME_DOWN_Now = -1; }
};

}  // namespace tumblo
