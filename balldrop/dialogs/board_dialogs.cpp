// <BoardDialogs/> binds a board scene's copies of the tip, the toast and the update prompt. It does so on waking, so
// that anything may use them when it starts.
#include "balldrop/config/tumblo_config.h"
#include "balldrop/dialogs/tumblo_tip_ctrl.h"
#include "balldrop/dialogs/tumblo_toast_ctrl.h"
#include "balldrop/dialogs/tumblo_up_version_ctrl.h"

namespace tumblo {
namespace {

class BoardDialogs : public Component {
  void OnAwake() override {
    TumbloTipCtrl::Instance().InitUI(Object().Child("tipObj"));
    TumbloToastCtrl::Instance().InitToast(Object().Child("ToastObj"));
    const Ref<Node> prompt = Object().Child("UpVersionObj");
    if (TumbloConfig::APP_CAN_UP_NEW_VERSION) {
      TumbloUpVersionCtrl::Instance().InitUI(prompt);
    } else {
      prompt->Destroy();
    }
  }
};

}  // namespace

TEMPLATE_COMPONENT(BoardDialogs);

}  // namespace tumblo
