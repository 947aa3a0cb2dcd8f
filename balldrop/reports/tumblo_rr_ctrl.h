// Tells the server what the player gains and spends. Peg income is sent in batches, all else at once; a report is
// repeated until it has been answered.
#pragma once

#include "framework/core/singleton.h"
#include "online/http/request.h"
#include "protocol/ball_drop.h"

namespace tumblo {

class TumbloRRCtrl : public Singleton<TumbloRRCtrl> {
 public:
  // Drops the peg income that has not been sent.
  void Init();

  void CollisionGoldRewardAdd(int tokens) { OLD_Golds += tokens; }
  void CollisionCashRewardAdd(int cents) { OLD_Cash += cents; }
  // Sends the peg income, if there is any.
  void CollisionRewardReport();

  // Only tokens, cash and fruits are the server's business.
  static void InBottleRewardReport(const BottleRewardData& reward);
  static void SlotGameRewardReport(int result);
  static void MoreSlotGameRewardReport(int result);
  static void CashBuyBallsRewardReport();
  static void CashBuyToolsRewardReport();
  static void PurchaseSubscriptionReport(int tokens, int cents);
  // This one is sent once, and the caller hears how it went.
  static void BuyThemeCostReport(const GameGoldState& cost, Request<>::Done callback);

 private:
  std::int64_t OLD_Golds = 0;
  std::int64_t OLD_Cash = 0;
};

}  // namespace tumblo
