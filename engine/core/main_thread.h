// The one door from other threads into the game.
#pragma once

#include <functional>

namespace tumblo {

class MainThread {
 public:
  // Safe on any thread. The work runs near the start of the next frame, in the order of posting.
  static void Post(std::function<void()> work);

 private:
  friend class Engine;

  static void RunPosted();
  static void DropPosted();
};

}  // namespace tumblo
