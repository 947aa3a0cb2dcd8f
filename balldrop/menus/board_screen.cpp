/*
 * Takes the player back to a closing screen's opener, and spares the BoardScreen template both
 * controllers' headers.
 */
#include "balldrop/menus/board_screen.h"

#include "balldrop/board/tumblo_controller.h"
#include "balldrop/menus/tumblo_more_ctrl.h"

namespace tumblo {

void ReturnFromScreen(bool to_more_menu) {
  if (to_more_menu) {
    tumbloMoreCtrl::Instance().ShowMoreUI();
  } else {
    TumbloController::Instance->SetUserInfoUIEnable(true);
  }
}

}  // namespace tumblo
