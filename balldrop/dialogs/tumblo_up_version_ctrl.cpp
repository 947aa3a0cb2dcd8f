#include "balldrop/dialogs/tumblo_up_version_ctrl.h"

#include "balldrop/config/tumblo_config.h"
#include "platform/browser.h"

namespace tumblo {

void TumbloUpVersionCtrl::InitUI(Ref<Node> root) {
  _this = root;
  content = root->Child<Text>("content");
  root->OnClick("yes", {this, &TumbloUpVersionCtrl::ClickOk});
  cancel = root->OnClick("cancel", {this, &TumbloUpVersionCtrl::ClickCancel});
  if (SHOWING) {
    Show();
  } else {
    Close();
  }
}

void TumbloUpVersionCtrl::SetVersionMsg(std::string_view msg, std::string_view upUrl, bool canClose) {
  if (!_this) return;
  UpMSG = msg;
  UpURL = upUrl;
  ClickClose = canClose;
  Show();
}

// A forced update has no Cancel: the game cannot go on without the update, and a prompt cancelled would leave the
// player before a loading bar that never fills.
void TumbloUpVersionCtrl::Show() {
  SHOWING = true;
  content->SetText(UpMSG);
  cancel->SetActive(ClickClose);
  _this->SetActive(true);
}

// A forced prompt stays for a player who comes back from the store without updating.
void TumbloUpVersionCtrl::ClickOk() {
  Browser::Open(UpURL);
  if (!ClickClose) return;
  Close();
  Destroy();
}

void TumbloUpVersionCtrl::ClickCancel() {
  if (!ClickClose) return;
  Close();
  Destroy();
}

void TumbloUpVersionCtrl::Close() {
  if (!ClickClose) return;
  SHOWING = false;
  _this->SetActive(false);
}

void TumbloUpVersionCtrl::Destroy() {
  TumbloConfig::APP_CAN_UP_NEW_VERSION = false;
  std::exchange(_this, {})->DestroyNow();
}

}  // namespace tumblo
