// The general pop-up: a message with OK and Cancel, or an update prompt. A new message takes the place of the last.
#pragma once

#include <string_view>

#include "framework/screens/ui_service.h"

namespace tumblo {

class Tip : public UIService::UI {
 public:
  // Shows it as it last was.
  static Ref<Tip> getInstance() { return ShowScreen<Tip>("Common"); }

  // `okCall` hears true for OK and false for Cancel, once.
  void SetMsg(std::string_view msg, Callback<bool> okCall, bool okBtnPosLeft);
  // The update button runs `DoUpdata` once, and leaves the prompt open.
  void SetUpTip(std::string_view upMsg, bool showCancle, Action DoUpdata);
  // Whether the buttons close it.
  void SetClickClose(bool state) { ClickClose = state; }

  void OnClickOK() { DoCall(true); }
  void OnClickCancel() { DoCall(false); }
  void DoUpdate();
  void Close();

 private:
  void OnCreate() override;
  void UpOrTip(bool isTip);
  void DoCall(bool state);

  Ref<Node> TipObj;
  Ref<Node> tipOKBtn;
  Ref<Node> tipCancelBtn;
  Ref<Node> UpVersionObj;
  Ref<Node> cancleUp;
  bool ClickClose = true;
  Callback<bool> OKCall;
  Action UpdateCall;
};

}  // namespace tumblo
