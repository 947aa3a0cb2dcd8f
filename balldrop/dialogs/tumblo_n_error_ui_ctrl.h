// The screen that says that there is no connection.
#pragma once

#include "engine/scene/node.h"
#include "framework/core/singleton.h"

namespace tumblo {

class TumbloNErrorUICtrl : public Singleton<TumbloNErrorUICtrl> {
 public:
  void InitUI(Ref<Node> root) {
    _this = root;
    root->OnClick("cancel", {this, &TumbloNErrorUICtrl::ClickCancel});
    Close();
  }

  void ShowNetError() { _this->SetActive(true); }
  void Close() { _this->SetActive(false); }

 private:
  void ClickCancel() { Close(); }

  Ref<Node> _this;
};

}  // namespace tumblo
