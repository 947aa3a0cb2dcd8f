// The three seconds before a match.
#pragma once

#include "engine/motion/routine.h"
#include "framework/screens/ui_service.h"
#include "wordgame/versus/vs_player.h"

namespace tumblo {

class VSPreStart : public UIService::UI {
 public:
  // Takes the place of whichever versus screens are open.
  static void Start(const AgainstUserInfo& me, const AgainstUserInfo& vs);

 private:
  void OnCreate() override;
  void SetData(const AgainstUserInfo& me, const AgainstUserInfo& vs);
  Routine CountDown();
  void GoVS();

  VSPlayer mePlayer;
  VSPlayer vsPlayer;
  // That of the first match serves for the whole run.
  Nullable<MapConfig> mapConfig;
  AgainstUserInfo selfInfo;
  AgainstUserInfo vsInfo;
};

}  // namespace tumblo
