// The word game's pop-up for a message, or for a reward whose coins fly to the top bar.
#pragma once

#include <string_view>

#include "engine/graphics/text.h"
#include "framework/screens/ui_service.h"
#include "wordgame/rewards/fly_gold.h"

namespace tumblo {

class CurrencyTip : public UIService::UI {
 public:
  // Shows it; the caller then fills it.
  static Ref<CurrencyTip> GetInstance() { return ShowScreen<CurrencyTip>(); }

  void SetTip(std::string_view tip, Action call = {});
  // With `isGame` it has the play screen's two buttons in place of OK. With `autoClose` it stays three seconds.
  void SetSingleReward(bool isGame, int change, GameCurrencyType type, bool autoClose);
  void SetBothReward(int goldchange, int diamondchange, bool autoClose);
  // It waits for the next tap on OK, or for the pop-up to close by itself. A message or a reward that takes the
  // pop-up over meanwhile does not drop it: whoever waits on the pop-up must not be left waiting for good.
  void SetOKCall(Action okCall);

  // Sends ten coins to the top bar, closes, and runs `call`.
  void DoSingleFlyAnimation(FlyType flyType, Action call = {});
  void DoBothFlyAnimation(FlyType flyType) { DoSingleFlyAnimation(flyType); }
  // A burst of coins, after which it stays open.
  void DoThemePassAnimation(FlyType flyType);

  void OkClick();
  void Close();

 private:
  struct Route {
    Ref<Node> start;
    Ref<Node> end;
  };

  void OnCreate() override;
  void OnShow(bool shown) override;
  void SetForm(bool reward, bool isGame);
  void CloseAfter(float seconds, int use, Action then = {});
  const Route& RouteOf(FlyType flyType) const { return flyType == FlyType::Gold ? gold_route_ : cash_route_; }

  Ref<Node> GreatTitle;
  Ref<Node> TipTitle;
  Ref<Text> CommonTip;
  Ref<Node> GoldTip;
  Ref<Node> DiamondTip;
  Ref<Node> BothReward;
  Ref<Node> GameBtn;
  Ref<Node> okbtn;
  Route gold_route_;
  Route cash_route_;
  Action OkCall;
  // Counts the fillings, so that the timer of one reward does not close what is shown after it.
  int use_ = 0;
};

}  // namespace tumblo
