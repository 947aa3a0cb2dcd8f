// The gift cards that tokens buy, over a copy of BallDrop/redeem/gift_cards. No menu leads to them: whoever opens
// them hands them the offers.
#pragma once

#include <string>

#include "balldrop/menus/board_screen.h"
#include "balldrop/redeem/withdrawal.h"

namespace tumblo {

// The panel of the chosen card.
class TumbloDoExchange : public Tracked {
 public:
  // With the card's name.
  Callback<const std::string&> ExchangeSuccess;

  void InitObj(Ref<Node> panel);
  // `pending` names the request that is still being processed, if there is one.
  void Show(const SingleExchange& card, const std::string& pending);
  void Hide() { _this->SetActive(false); }

 private:
  void ShowPage(const std::string& pending);
  void ClickSubmit();
  void OnAccepted(const SingleExchange& card);

  Ref<Node> _this;
  SingleExchange doExchange;
  Withdrawal withdrawal_{"Exchange"};
};

class TumbloExchange : public BoardScreen<TumbloExchange> {
 public:
  void InitPrefab(Ref<Node> screen);
  void SetExchangeData(const TumbloRedeemData& data);
  void Show(bool closeShowMore);

 private:
  void SelectThis(int index);
  void ClickGetMore();

  std::vector<Ref<Node>> exchangeItems;
  TumbloRedeemData tumbloExchangeData;
  TumbloDoExchange doExchange;
};

}  // namespace tumblo
