// The settings screen: sound, vibration, and the links to the terms and the privacy policy.
#pragma once

#include "balldrop/menus/board_screen.h"

namespace tumblo {

class TumbloSettingCtrl : public BoardScreen<TumbloSettingCtrl> {
 public:
  void InitUI(Ref<Node> screen);
  void ShowSettingUI();

 private:
  void SetSfx(bool open);
  void SetVibration(bool open);
  void ShowSwitches();
  void ClickTeams();
  void ClickPolicy();
  void ClickClose() { Leave(true); }

  // A switch is two buttons, of which the one that names its state is shown.
  Ref<Node> SfxOnObj;
  Ref<Node> SfxOffObj;
  Ref<Node> VibOnObj;
  Ref<Node> VibOffObj;
};

}  // namespace tumblo
