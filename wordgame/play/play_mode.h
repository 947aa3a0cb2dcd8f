// What differs between a normal level, a daily challenge and a match, as the play screen sees it.
#pragma once

#include <string>

#include "wordgame/board/map_manager.h"

namespace tumblo {

class PlayMode : public Tracked {
 public:
  virtual GAMEType Type() const = 0;
  // Its level has been started.
  virtual void OnStart() {}
  // In each frame for as long as the level is in play and on the screen.
  virtual void OnUpdate() {}
  // Also for an answer that was found before.
  virtual void OnAnswer(const std::string& /*word*/) {}
  // A video starts, or has been watched to its end.
  virtual void OnVideo(bool /*playing*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  // Where collected tigers fly to; empty for a mode that does not count them.
  virtual Ref<Node> TigerCounter() const { return {}; }
  // Whether the board is to bring a new tiger when one is caught.
  virtual bool WantsTiger() const { return false; }
  // Counts one, and tells whether another is wanted.
  virtual bool OnTigerFILL(bool /*isWin*/) { return false; }
  // The grid is complete, and play has stopped.
  virtual void OnWin() = 0;
  // Shows the screen that the player comes back to.
  virtual void OnExit() = 0;
  // Its level has been cleared away.
  virtual void OnClear(OverState /*state*/) {}
};

}  // namespace tumblo
