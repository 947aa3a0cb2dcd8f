// The settings screen: sound, vibration, and the links to the terms and the privacy policy.
#pragma once

#include "balldrop/menus/board_screen.h"

namespace tumblo {

class TumbloSettingCtrl : public BoardScreen<TumbloSettingCtrl> {
 public:
  void InitUI(Ref<Node> screen);
  void ShowSettingUI();

 private:
  // A switch is two buttons, of which the one that names its state is shown.
  void BindSwitch(const std::string& name, bool& setting, const char* stored_key);
  void BindLink(const char* name, const char* event, const std::string& address);
  void ClickClose() { Leave(true); }
};

}  // namespace tumblo
