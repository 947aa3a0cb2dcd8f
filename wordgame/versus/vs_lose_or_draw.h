// The end of a match that was not won, with the offer of another.
#pragma once

#include "framework/screens/ui_service.h"
#include "wordgame/versus/vs_result_scores.h"

namespace tumblo {

class VSLoseOrDraw : public UIService::UI {
 public:
  // The player's record carries the score of this match.
  void SetData(const AgainstUserInfo& me, const AgainstUserInfo& vs);

 private:
  void OnCreate() override;
  void ClickOK();
  void ClickAgain();

  VSResultScores vsResultScores;
  AgainstUserInfo meInfo;
  AgainstUserInfo vsInfo;
};

}  // namespace tumblo
