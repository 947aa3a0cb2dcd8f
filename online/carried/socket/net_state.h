// The state of the socket link, and the watch on the device's network.
#pragma once

#include "platform/device.h"

namespace tumblo {

struct NetState {
  enum class Link { LinkTimeout, LinkSuccess, LinkDisconnect, LinkAbnormal, MessageException };
  enum class Availability { NONE, NORMALNETWORK };
  enum class Nettype { NONE, WIFI, INTERNET };

  static inline Link NetLinkState = Link::LinkTimeout;
  static inline Availability NetEnable = Availability::NONE;
  static inline Nettype NetType = Nettype::NONE;
  // A lost link is restored only during a game.
  static inline bool isInGame = false;
  static inline bool ResStartIng = false;

  static Nettype GetNetType(Reachability netreach);
  // Takes the network as it is now.
  static void CheckNetType();
  // Tells the player of a lost or changed network, and connects again when there is one.
  static void CheckNetState();
};

}  // namespace tumblo
