// The settings panel, which slides in from the left.
#pragma once

#include "engine/motion/tween.h"
#include "framework/screens/ui_service.h"
#include "online/http/request.h"
#include "protocol/account.h"

namespace tumblo {

class Setting : public UIService::UI {
 public:
  enum class From { Home, Game, Grades };

  void OpenSetting(From from);
  void CloseSetting();

 private:
  void OnCreate() override;
  void ShowSwitches();
  void SetMusic(bool on);
  void SetSound(bool on);

  void FBLogin();
  void BindFBToken();
  void OnBound(const Outcome<PlayerInfo>& outcome);

  // Null until the first OpenSetting, then reused for every later opening and closing.
  Ref<Tween> SettingTween;
  Ref<Node> FBLoginObj;
  // Set at each opening; CloseSetting turns to the home screen only when this is Home.
  From fromUI = From::Home;
};

}  // namespace tumblo
