// Tells the server what the player gains and spends. Peg income is gathered for a few seconds and sent in one report,
// all else at once. What a report carries is the player's before the server has heard of it, so each one is kept on
// the device until the server has answered it, and sent again after a failure and after a kill; the peg income that is
// still being gathered is kept there too.
#pragma once

#include <deque>

#include "framework/core/singleton.h"
#include "online/http/kept_requests.h"
#include "protocol/account.h"
#include "protocol/ball_drop.h"
#include "protocol/rewards.h"

namespace tumblo {

class TumbloRRCtrl : public Singleton<TumbloRRCtrl> {
 public:
  // Each time the start data are applied, before the wallet is built: the peg income that was never reported, by an
  // earlier run too, goes into a report of its own.
  void Init();
  // Once the wallet is built: sends what an earlier run left, and from then on every report in its turn.
  void Start();
  // Counts into the server's record what the server has not heard of yet: every report still waiting for an answer.
  void AddUnanswered(PlayerInfo& player) const;

  // Keeps a report under a name of its own, which tells the server a repeat, and sends it in its turn; or merges it
  // into one that waits, where the server would count the same.
  void Keep(const TumbloReportRewardData& action);

  void CollisionGoldRewardAdd(int tokens);
  void CollisionCashRewardAdd(int cents);
  // Sends the peg income, if there is any.
  void CollisionRewardReport();

  // Only tokens, cash and fruits are the server's business.
  static void InBottleRewardReport(const BottleRewardData& reward);
  static void SlotGameRewardReport(int result);
  static void MoreSlotGameRewardReport(int result);
  static void CashBuyBallsRewardReport();
  static void CashBuyToolsRewardReport();
  // The daily reward: the server pays it on this report.
  static void PurchaseSubscriptionReport(int tokens, int cents);
  // Purchases given at the start: the server pays them as their orders are confirmed, which is done again at every
  // start until it is answered. This report only tells it that they were given, so it is not kept: after a kill it
  // would count them in the wallet a second time.
  static void PurchaseGrantReport(int tokens, int cents);
  // The server only checks the price, and charges it when the theme or skin is granted; nothing is spent before the
  // answer, so this one is sent once, not kept, and the caller hears how it went.
  static void BuyThemeCostReport(const GameGoldState& cost, Request<>::Done callback);

 private:
  struct Unanswered {
    KeptRequests::Handle report;
    TumbloReportRewardData action;  // as it was last sent or amended
    bool counted_in;                // into the wallet built from the start data
  };

  void StorePegIncome() const;
  void OnAnswer(const Outcome<>& outcome);

  KeptRequests reports{"ballReports"};
  // The store's own list, as the store answers them in their order.
  std::deque<Unanswered> unanswered;
  bool started = false;
  std::int64_t OLD_Golds = 0;
  std::int64_t OLD_Cash = 0;
};

}  // namespace tumblo
