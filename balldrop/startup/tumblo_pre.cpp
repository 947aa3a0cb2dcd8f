/*
 * Binds the tip, version and network error dialogs when the bar wakes, and starts the load with
 * the scene of the theme in use.
 */
#include "balldrop/startup/tumblo_pre.h"

#include "balldrop/dialogs/tumblo_n_error_ui_ctrl.h"
#include "balldrop/dialogs/tumblo_tip_ctrl.h"
#include "balldrop/dialogs/tumblo_up_version_ctrl.h"
#include "balldrop/themes/tumblo_theme_ctrl.h"

namespace tumblo {

TEMPLATE_COMPONENT(TumbloPre);

void TumbloPre::OnAwake() {
  LoadingBar::OnAwake();
  TumbloTipCtrl::Instance().InitUI(Object().Child("tipObj"));
  TumbloUpVersionCtrl::Instance().InitUI(Object().Child("UpVersionObj"));
  TumbloNErrorUICtrl::Instance().InitUI(Object().Child("NetErrorUIObj"));
}

// The theme is looked up at this call, so InitTheme has to come first; otherwise the default neon
// scene loads.
void TumbloPre::StartProcess() { LoadingBar::StartProcess(TumbloThemeCtrl::Instance().GetLoadScene()); }

}  // namespace tumblo
