// Slow work that must not hold a frame up.
#pragma once

#include <functional>

namespace tumblo {

class Background {
 public:
  // `work` runs on another thread, so it may touch nothing of the game. `then` follows on the main thread near the
  // start of a frame, in the order of asking.
  static void Run(std::function<void()> work, std::function<void()> then);

 private:
  friend class Engine;

  static void DeliverFinished(bool wait_for_all);
  // Waits for the work under way, and drops what was to follow it.
  static void Close();
};

}  // namespace tumblo
