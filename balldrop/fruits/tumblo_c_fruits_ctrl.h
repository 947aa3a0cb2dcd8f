// The fruit collection: how many of each kind the player holds, and the exchange of a full set for cash.
#pragma once

#include "balldrop/menus/board_screen.h"
#include "balldrop/wallet/wallet_label.h"
#include "online/http/request.h"

namespace tumblo {

class TumbloCFruitsCtrl : public BoardScreen<TumbloCFruitsCtrl> {
 public:
  void InitUI(Ref<Node> screen);
  void ShowColloectFruitsUI(bool closeShowMore);

 private:
  void ClickClose() { Leave(closeShowMoreUI); }
  void ClickRedeem();
  void OnRedeemed(const Outcome<>& outcome);
  void AskWhetherRedeemed();
  void TakeRedemption();

  WalletLabel myfruit;
  bool closeShowMoreUI = false;
  bool isRedeeming = false;
};

}  // namespace tumblo
