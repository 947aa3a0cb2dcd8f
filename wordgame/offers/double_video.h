// The screen of the video offers before and after a level. Each offer is answered once.
#pragma once

#include <string>

#include "framework/screens/ui_service.h"
#include "wordgame/offers/double_select_gift.h"

namespace tumblo {

class DoubleVideo : public UIService::UI {
 public:
  void BeforeSeeAds(Callback<bool> checkCall);
  void ShowOverGame(int addGold, int addCash, const MapConfig& mapConfig, Callback<int, int> checkCall);

  static std::string HasGetRewardString(int addGold, int addCash);

 private:
  void OnCreate() override;
  void BindToGame();
  void BindOverGame();
  void ShowOnly(Ref<Node> panel);

  void AskToGiveUp(bool asking);
  void ToGameSeeAds();
  void ToGameCall(bool see);

  void DoubleGoSeeAds();
  void ShowGiftSelect();
  void DoubleCloseReally() { DoubleSeeClose(AllGold, allCash); }
  void DoubleSeeClose(int gold, int cash);
  void Answer(int gold, int cash);
  void Close();

  Ref<Node> doubleToGame;
  Ref<Node> CommonBG;  // behind the next two
  Ref<Node> overGame;
  Ref<Node> gift_panel_;
  Ref<Node> closeTip;
  DoubleSelectGift selectGift;

  Callback<bool> TOGAME_CLOSECALL;
  Callback<int, int> DOUBLE_CLOSECALL;
  // The level's own reward.
  int AllGold = 0;
  int allCash = 0;
};

}  // namespace tumblo
