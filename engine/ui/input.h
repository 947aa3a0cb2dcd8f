// The one pointer, the back key and typing: what has come in, and which objects hear of it.
#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"

namespace tumblo {

class Node;

class Input {
 public:
  // In canvas units.
  static Vec2 PointerPosition();
  static bool IsPointerDown();
  static bool IsBackHeld();
  // In the one frame in which it went down.
  static bool WasBackPressed();
  // For as long as its owner lives, each press goes to this action and is seen by nobody else.
  static void DivertBackKey(Action action);

  // The topmost object that stops the pointer at that canvas point.
  static Ref<Node> HitTest(Vec2 point);

  // --- Fed by the window or by the driver, and delivered at the start of the next frame

  static void MovePointer(Vec2 point);
  static void PressPointer(Vec2 point);
  static void ReleasePointer(Vec2 point);
  static void TurnWheel(float notches);
  static void SetBackKey(bool down);
  // A line break ends the typing.
  static void TypeText(std::string_view text);
  static void Backspace();

  static void Dispatch();
  // Forgets what is queued and what is held.
  static void Reset();
};

}  // namespace tumblo
