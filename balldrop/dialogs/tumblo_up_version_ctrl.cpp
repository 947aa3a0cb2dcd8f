#include "balldrop/dialogs/tumblo_up_version_ctrl.h"

#include "balldrop/config/tumblo_config.h"
#include "platform/browser.h"

namespace tumblo {

void TumbloUpVersionCtrl::InitUI(Ref<Node> root) {
  _this = root;
  content = root->Child<Text>("content");
  root->OnClick("yes", {this, &TumbloUpVersionCtrl::ClickOk});
  root->OnClick("cancel", {this, &TumbloUpVersionCtrl::ClickCancel});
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

void TumbloUpVersionCtrl::Show() {
  SHOWING = true;
  content->SetText(UpMSG);
  _this->SetActive(true);
}

void TumbloUpVersionCtrl::ClickOk() {
  Browser::Open(UpURL);
  Close();
  Destroy();
}

void TumbloUpVersionCtrl::ClickCancel() {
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
