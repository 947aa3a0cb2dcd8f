// The prompt to rate the game. Once it has been answered, it is gone for the run.
#pragma once

#include "balldrop/menus/board_screen.h"

namespace tumblo {

class TumbloRateCtrl : public BoardScreen<TumbloRateCtrl> {
 public:
  void InitUI(Ref<Node> screen);
  void ShowUI();

 private:
  void RateStars(int star);
  void SetCanRateEnable(bool enable);
  void ClickClose();
  void SureRateScores();
  void ReportAppScore() const;

  int starFlag = 0;
};

}  // namespace tumblo
