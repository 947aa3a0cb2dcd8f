// One dialog with three faces: the welcome, what a purchase has brought, and the VIP's daily gift.
#pragma once

#include "balldrop/menus/board_screen.h"
#include "protocol/commerce.h"

namespace tumblo {

class TumbloWelOKUI : public BoardScreen<TumbloWelOKUI> {
 public:
  void InitUI(Ref<Node> root);
  // Not for a player without balls.
  void ShowWelcome();
  void ShowOK(const ProduceReward& rewardData) { ShowRewards(Face::Purchase, rewardData); }
  // Today's gift, if one has been granted and not yet shown.
  void ShowVipLogin();

 private:
  enum class Face { Welcome, Purchase, VipGift };

  void ShowTimeAway();
  void ShowRewards(Face face, const ProduceReward& reward);
  void DoGetRewardShow(const ProduceReward& reward);
  void Show(Face face);
  void ClickClose();

  Face SHOW_STATE = Face::Welcome;
  Ref<Node> WelcomeObj;
  Ref<Node> VipOrOKObj;
};

}  // namespace tumblo
