// The board's top bar: the wallet, the countdown to the next free ball, and the way to every other screen.
#pragma once

#include "balldrop/hud/ball_regeneration.h"
#include "balldrop/wallet/wallet_label.h"
#include "engine/motion/animation.h"
#include "engine/scene/node.h"

namespace tumblo {

class TumbloUserUI : public Component {
 public:
  static inline Ref<TumbloUserUI> instance;

  Action ClickAddBall;

  void InitData();
  void RefshUserInFo() { InitData(); }
  void ApplicationFocus(bool focus) { regeneration_.ApplicationFocus(focus); }
  void SetEnable(bool enable) { bar_->SetActive(enable); }
  // Flies a slot prize, a fruit or the five balls, to its counter.
  void DoSlotsRewardFruits(int index);
  void DoToolsUseReduceAnimation();
  void ClickShop();
  void SetSlotRewardsListEnable(bool enable) { SlotsRewardObj->SetActive(enable); }
  void ReplaceSkin();

 private:
  void OnAwake() override;
  void OnUpdate() override;
  void OnDestroy() override { regeneration_.SaveForThemeChange(); }
  void BindButtons();
  void FlyPrize();
  void OpenCollectFruitsUI();
  void OpenSettingClick();
  void AddBallClick();
  void ClickVip();
  void CloseSlotsRewardsList();

  Ref<Node> bar_;
  WalletLabel ballsNumber;
  WalletLabel tokensNumber;
  WalletLabel cashsNumber;
  WalletLabel toolsNumber;
  WalletLabel fruitsNumber;
  BallRegeneration regeneration_;
  Ref<Animation> toolUseReduceAnimation;
  Ref<Node> fruitAnimationObj;
  Ref<Animation> fruitScaleAnimation;
  bool SLOT_REWARD_IS_Fruit = false;
  Ref<Node> SlotsRewardObj;
};

}  // namespace tumblo
