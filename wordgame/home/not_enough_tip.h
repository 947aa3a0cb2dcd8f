// A notice under the top bar that goes away by itself.
#pragma once

#include "framework/screens/ui_service.h"

namespace tumblo {

class NotEnoughTip : public UIService::UI {
 public:
  // It points at the cash in the middle, or at the tokens on the right.
  void ShowTip(bool isMiddle);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<Node> allshow;
  bool SHOWING = false;
  float nowLeft = 0;
};

}  // namespace tumblo
