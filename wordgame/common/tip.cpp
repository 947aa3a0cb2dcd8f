/*
 * Switches one screen between a message and an update prompt, and keeps the callback of each until
 * its button is pressed. Both setters go through UpOrTip, which shows one panel, hides the other
 * and brings the screen to the front.
 */
#include "wordgame/common/tip.h"

#include "engine/graphics/text.h"
#include "engine/motion/animation.h"

namespace tumblo {
namespace {

constexpr Vec2 tipLeftBtnPos{-205, -128};
constexpr Vec2 tipRightBtnPos{205, -128};

}  // namespace

void Tip::OnCreate() {
  layer = Layer::ChessPopTipLayer;
  TipObj = Child("TipBg");
  tipOKBtn = OnClick("TipBg/btn_ok", {this, &Tip::OnClickOK});
  tipCancelBtn = OnClick("TipBg/btn_cancel", {this, &Tip::OnClickCancel});
  UpVersionObj = Child("UpVserionBg");
  cancleUp = OnClick("UpVserionBg/Close", {this, &Tip::Close});
  OnClick("UpVserionBg/UpVer", {this, &Tip::DoUpdate});
}

void Tip::SetMsg(std::string_view msg, Callback<bool> okCall, bool okBtnPosLeft) {
  UpOrTip(true);
  Child<Text>("tip")->SetText(msg);
  OKCall = std::move(okCall);
  // The two buttons trade places, so OK may stand on either side.
  tipOKBtn->SetPosition(okBtnPosLeft ? tipLeftBtnPos : tipRightBtnPos);
  tipCancelBtn->SetPosition(okBtnPosLeft ? tipRightBtnPos : tipLeftBtnPos);
}

void Tip::SetUpTip(std::string_view upMsg, bool showCancle, Action DoUpdata) {
  UpOrTip(false);
  cancleUp->SetActive(showCancle);
  Child<Text>("UpTip")->SetText(upMsg);
  UpdateCall = std::move(DoUpdata);
}

void Tip::UpOrTip(bool isTip) {
  (isTip ? TipObj : UpVersionObj)->Get<Animation>()->Restart();
  TipObj->SetActive(isTip);
  UpVersionObj->SetActive(!isTip);
  mPrefab->MoveToFront();
}

void Tip::DoCall(bool state) {
  // Closed first, since the answer may well show the next message.
  Close();
  // Emptied before it runs: an answer that calls SetMsg stores a new callback, which clearing
  // afterwards would wipe out.
  std::exchange(OKCall, {})(state);
}

void Tip::DoUpdate() { std::exchange(UpdateCall, {})(); }

void Tip::Close() {
  // With ClickClose off, OK and Cancel still give their answer, but the screen stays.
  if (ClickClose) HideScreen<Tip>();
}

}  // namespace tumblo
