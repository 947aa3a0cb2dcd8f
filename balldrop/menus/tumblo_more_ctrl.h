// The More menu: a panel that slides in over the board and leads to every other screen.
#pragma once

#include <string>

#include "balldrop/menus/board_screen.h"
#include "engine/motion/routine.h"
#include "engine/ui/button.h"

namespace tumblo {

class tumbloMoreCtrl : public BoardScreen<tumbloMoreCtrl> {
 public:
  void InitUI(Ref<Node> panel);
  void ShowMoreUI();
  void ClickClose() { Leave(false); }

 private:
  void Close_MorePanel();
  void ClickVip();
  void ClickShop();
  void ClickBallSkin();
  void ClickThemeSkin();
  void ClickFruits();
  void ClickSettings();
  void ClickMGames();
  void ClickMessage();
  void SetAppData();

  Ref<Button> back_;
  Ref<Node> dim_;
  Ref<RunningRoutine> hiding_;
  bool hasMoreAppData = false;
  bool BALL_SKINS_DATA = false;  // the skin shop has its products
  std::string EMAIL_URI;
};

}  // namespace tumblo
