// The gift cards that tokens buy, and the panel on which one is ordered.
#pragma once

#include <vector>

#include "framework/screens/ui_service.h"
#include "wordgame/redeem/redemption.h"

namespace tumblo {

class DoExchange : public Tracked {
 public:
  void InitObj(Ref<Node> panel);
  void Show(const SingleExchange& card);
  void Hide() { _this->SetActive(false); }

 private:
  void ShowPage(std::string_view page);
  void ShowPending(std::string_view card_name);
  void DoSubmit();

  Ref<Node> _this;
  SingleExchange doExchange;
  Redemption redemption_{"Exchange"};
};

class Exchange : public UIService::UI {
 public:
  enum class From { Nowhere, Home, Theme, DailyTask, DailyChallenge, MainGame, WinShow = 7, VSHall };

  // Where the back button leads.
  static inline From FromUI = From::Nowhere;

  // Cards for which there is no tile are left out.
  void InitData(const AmazonExchanges& amazonExchanges);

 private:
  void OnCreate() override;
  void ClickItem(int index);
  void ClickBack();

  std::vector<SingleExchange> cards_;
  DoExchange doExchange;
};

}  // namespace tumblo
