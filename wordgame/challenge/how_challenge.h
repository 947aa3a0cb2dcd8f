// Four pages that explain the daily challenge.
#pragma once

#include "framework/screens/ui_service.h"
#include "wordgame/challenge/pager.h"

namespace tumblo {

class HowChallenge : public UIService::UI {
 private:
  void OnCreate() override;
  void OnShow(bool shown) override;
  void SetPage(int page);
  // Only that page's content is drawn; or, between two, that of all.
  void SetAllStates(int page);

  Pager pager_;
};

}  // namespace tumblo
