// The base of a screen that opens over the board. Its controller lives for the whole run, and is bound anew to the
// object of each theme's scene.
#pragma once

#include "engine/scene/node.h"
#include "framework/core/singleton.h"

namespace tumblo {

// Brings back what a screen was opened from: the More menu, or else the board's top bar.
void ReturnFromScreen(bool to_more_menu);

template <class Screen>
class BoardScreen : public Singleton<Screen> {
 public:
  void SetEnable(bool enable) { _this->SetActive(enable); }

 protected:
  void Leave(bool to_more_menu) {
    ReturnFromScreen(to_more_menu);
    SetEnable(false);
  }

  Ref<Node> _this;
};

}  // namespace tumblo
