// Makes room for the notch, on a screen that has one.
#pragma once

#include "engine/scene/node.h"
#include "framework/config/play_zone.h"

namespace tumblo {

inline int NotchHeight() { return PlayZone::IPHONE_ISBangsScreen ? PlayZone::UI_TOP_DOWN : 0; }

inline void MoveBelowNotch(Ref<Node> top) { top->SetY(top->Position().y - static_cast<float>(NotchHeight())); }

// For a list that fills the screen: its lower edge stays where it is.
inline void ShortenForNotch(Ref<Node> list) {
  const int half = NotchHeight() / 2;
  list->SetHeight(list->Size().y - static_cast<float>(NotchHeight()));
  list->SetY(list->Position().y - static_cast<float>(half));
}

}  // namespace tumblo
