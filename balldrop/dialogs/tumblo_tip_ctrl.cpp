/*
 * Shows one tip at a time in the scene's dialog, with server broadcasts queued behind it. A direct
 * tip takes over the dialog at once, while a broadcast that finds it busy waits. Each button ends
 * in Close, which drops the pending answer and opens the next broadcast. The queue belongs to the
 * singleton, so it carries over when InitUI binds another scene's nodes.
 */
#include "balldrop/dialogs/tumblo_tip_ctrl.h"

#include "platform/browser.h"

namespace tumblo {

void TumbloTipCtrl::InitUI(Ref<Node> root) {
  _this = root;
  commonTitle = root->Child<Text>("Tip/commontitle");
  content = root->Child<Text>("content");
  yesBtnObj = root->OnClick("yes", {this, &TumbloTipCtrl::ClickYes});
  cancelBtnObj = root->OnClick("cancel", {this, &TumbloTipCtrl::ClickCancel});
  okBtnObj = root->OnClick("ok", {this, &TumbloTipCtrl::ClickOK});
  // A broadcast that went with the last scene has not been read: the first one arrives behind the loading bar.
  if (server_message_) noShowMessages.push_front(*server_message_);
  // Clears what the last scene's dialog left behind, then shows the front of the queue, if there
  // is one.
  Close();
}

void TumbloTipCtrl::SetTipNoAction(std::string_view msg, std::string_view title, int fontSize) {
  interrupted.Emit();
  Show(msg, title, fontSize, Buttons::Ok);
}

void TumbloTipCtrl::SetTipWithAction(std::string_view msg, std::string_view title, Callback<bool> call) {
  DoCall = std::move(call);
  Show(msg, title, kFontSize, Buttons::YesCancel);
}

void TumbloTipCtrl::SetServerTipMessage(const GameMessage& message) {
  if (showing) {
    noShowMessages.push_back(message);
    return;
  }
  if (!message.url.IsEmpty()) {
    DoCall = {this, [url = message.url](bool yes) {
                if (yes) Browser::Open(url);
              }};
  }
  Show(message.body, message.title, kFontSize, Buttons::YesCancel);
  // Set after Show, which clears it.
  server_message_ = message;
}

void TumbloTipCtrl::Show(std::string_view msg, std::string_view title, int font_size, Buttons buttons) {
  showing = true;
  server_message_.reset();
  okBtnObj->SetActive(buttons == Buttons::Ok);
  yesBtnObj->SetActive(buttons == Buttons::YesCancel);
  cancelBtnObj->SetActive(buttons == Buttons::YesCancel);
  commonTitle->SetText(title);
  content->SetText(msg);
  content->SetFontSize(font_size);
  _this->SetActive(true);
}

void TumbloTipCtrl::ClickYes() {
  interrupted.Emit();
  DoCall(true);
  Close();
}

void TumbloTipCtrl::ClickCancel() {
  DoCall(false);
  Close();
}

void TumbloTipCtrl::ClickOK() {
  interrupted.Emit();
  Close();
}

void TumbloTipCtrl::Close() {
  // Must be false before the next broadcast is handed over below, or SetServerTipMessage would
  // queue it again.
  showing = false;
  server_message_.reset();
  _this->SetActive(false);
  DoCall = {};
  if (noShowMessages.empty()) return;
  // Moved out, since pop_front destroys the element.
  const GameMessage next = std::move(noShowMessages.front());
  noShowMessages.pop_front();
  SetServerTipMessage(next);
}

}  // namespace tumblo
