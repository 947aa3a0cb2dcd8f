// The ball-drop game's loading bar: it loads the chosen theme's scene, and binds the launcher's dialogs.
#pragma once

#include "framework/startup/loading_bar.h"

namespace tumblo {

class TumbloPre : public LoadingBar {
 public:
  void StartProcess();

 private:
  void OnAwake() override;
};

}  // namespace tumblo
