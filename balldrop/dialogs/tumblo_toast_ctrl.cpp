/*
 * Shows one line of text and counts its time down in a frame loop, which ShowToast registers and
 * Hide removes.
 */
#include "balldrop/dialogs/tumblo_toast_ctrl.h"

#include "engine/core/clock.h"
#include "framework/timing/game_util.h"

namespace tumblo {
namespace {

constexpr float TOAST_SHOW_TIME_Total = 3;

}  // namespace

void TumbloToastCtrl::InitToast(Ref<Node> root) {
  _this = root;
  content = root->Child<Text>("content");
  // Also ends a countdown still running from an earlier scene's toast, now that the nodes have
  // changed.
  Hide();
}

void TumbloToastCtrl::ShowToast(std::string_view describe) {
  content->SetText(describe);
  _this->SetActive(true);
  TOAST_SHOW_TIME_Now = TOAST_SHOW_TIME_Total;
  GameUtil::registLoop({this, &TumbloToastCtrl::AutuHide});
}

void TumbloToastCtrl::AutuHide() {
  TOAST_SHOW_TIME_Now -= Time::Delta();
  if (TOAST_SHOW_TIME_Now <= 0) Hide();
}

void TumbloToastCtrl::Hide() {
  GameUtil::removeLoop({this, &TumbloToastCtrl::AutuHide});
  _this->SetActive(false);
}

}  // namespace tumblo
