// A screen with a progress bar that runs up to a target, and hides itself when it is full. Nothing opens it.
#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "framework/screens/ui_service.h"

namespace tumblo {

class Loading : public UIService::UI {
 public:
  // Called once, when the bar is full.
  Action LoadingOverCall;

  void StartLoaing();
  void SetTarget(float target);
  void ResetFillAmount();

 private:
  void OnCreate() override;
  void BarAdding();
  void SetSteps(int steps);
  void RefreshProcessShow();

  Ref<Image> loadingBar;
  Ref<Node> ProcessImg;
  Ref<Text> process;
  float targetValue = 0;
  bool hasStart = false;
  int steps_ = 0;  // counted, since a sum of small fractions would miss its target
};

}  // namespace tumblo
