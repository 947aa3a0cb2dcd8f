// The offer pop-up: a prop, extra balls or one more spin, for a video, for cash or from a pack.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "protocol/commerce.h"

namespace tumblo {

class FloatPopCtrl : public Component {
 public:
  // The player has earned the offer of that name.
  Callback<const std::string&> GetReward;

  // "MoreSlot", "ExtraBalls" or a prop. While it is open, any request becomes the spin offer after it has closed.
  void ShowPop(std::string_view type);
  static int GetTodayFreeCounts_LEFT();

 private:
  struct CashOffer;

  void OnAwake() override;
  void SetUpTools();
  void SetUpExtraBalls();
  void SetMoneyBuyData();
  void FillMoreSlot();
  void FillExtraBalls();
  void FillTools();

  void ClickSeeAds();
  void OnAdsShowSucceesd(const std::string& adsId);
  void ClickUseToolsToMoreSlot();
  void ClickCashBuyBalls();
  void ClickCashBuyTools();
  void BuyWithCash(const CashOffer& offer, const Node& panel);
  void ClickToolsMoneyBuy();
  void ClickBallsMoneyBuy();
  void Grant();
  void ClosePop();

  Ref<Node> MoreSlotObj;
  Ref<Node> TOOLS_BG;
  Ref<Node> ExtraBallsObj;
  std::string showType;
  bool ISSHOWING = false;
  bool CloseShowMoreSlots = false;
  bool IS_FREE_TOOLS = false;  // the player held a free prop when the offer opened
  bool hasMoneyData = false;
  std::optional<ProductData> toolsMoneyProducrData;
  std::optional<ProductData> ballsMoneyProducrData;
};

}  // namespace tumblo
