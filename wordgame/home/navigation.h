// The tab bar, which switches between the four screens that share the place above it.
#pragma once

#include "framework/screens/ui_service.h"

namespace tumblo {

class Navigation : public UIService::UI {
 public:
  enum class NavigationState { HOME, LEVEL, TASK, PROFILE };

  // Nothing happens for the tab that is current.
  void ChangeNavigation(NavigationState state);
  // The mark on the task tab.
  void SetTaskCompleteState(bool state) { Child("taskComplete")->SetActive(state); }
  // Covers the tabs.
  void SetBtnMask(bool show) { Child("BtnMask")->SetActive(show); }

 private:
  void OnCreate() override;
  // False when that tab's screen cannot be shown yet.
  bool OpenTab(NavigationState state);
  bool OpenTasks();
  void CheckOff(NavigationState state);

  NavigationState navigationState = NavigationState::HOME;
  bool FirstGoTaskUI = true;
};

}  // namespace tumblo
