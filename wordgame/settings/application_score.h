// The word game's rating prompt.
#pragma once

#include "framework/screens/ui_service.h"

namespace tumblo {

class ApplicationScore : public UIService::UI {
 private:
  void OnCreate() override;
  void OnShow(bool shown) override;
  // Lights the stars up to that one, counted from 0.
  void FlagStar(int flag);
  void SureStar();

  int starFlag = 0;
};

}  // namespace tumblo
