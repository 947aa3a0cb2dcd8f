// A won match. It opens on a card that can be shared as a picture, and has the scores on a panel behind that.
#pragma once

#include "framework/screens/ui_service.h"
#include "wordgame/versus/vs_result_scores.h"

namespace tumblo {

class VSWinShare : public UIService::UI {
 public:
  void SetData(const AgainstUserInfo& meInfo, const AgainstUserInfo& vsInfo);

 private:
  void OnCreate() override;
  void FillPanel(const AgainstUserInfo& me, const AgainstUserInfo& vs);
  void FillCard(const AgainstUserInfo& me);
  void ShowCard(bool card);
  void ShowCardButtons(bool shown);

  // From the panel: the card shows just long enough for its picture.
  void DoShare();
  void ClickShare();
  void OnCaptured(const std::string& png);

  Ref<Node> vsWin;
  Ref<Node> vsShare;
  VSResultScores vsResultScores;
  Action ShareOK;
  bool isShareing = false;
};

}  // namespace tumblo
