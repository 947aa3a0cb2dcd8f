// A game that uses the online services: it runs their part of start-up, and says what they need from each game.
#pragma once

#include <string_view>
#include <vector>

#include "framework/startup/game.h"
#include "protocol/base_data.h"
#include "protocol/commerce.h"
#include "protocol/game_message.h"

namespace tumblo {

class OnlineGame : public Game {
 public:
  static OnlineGame& Current() { return dynamic_cast<OnlineGame&>(Game::Current()); }

  void OnLaunch() override;
  void OnNetworkFound() override;
  void StartSdks() override;
  void LogIn(bool reuse_stored_login) override;
  void OnExit() override;
  void OnPause(bool paused) override;
  void LoadAds() override;
  void StartKeepAlive() override;
  void ReportPushClick() override;
  void ReportRefreshClick() override;
  void ReportLoadingShown() override;

  // --- The login, in order

  // Starts the loading bar.
  virtual void BeginLoading() = 0;
  // How far the bar may run. At 1 everything is ready, and the game takes over once the bar is full.
  virtual void SetLoadingTarget(float target) = 0;
  // The server clock is set by now. `conf` and `userBaseInfo` are there.
  virtual void ApplyStartData(const BaseData& data) = 0;
  // Next, once the shared switches have been copied: the rest of the game's part, such as the wallet.
  virtual void ApplyPlayerData(const BaseData& /*data*/) {}
  // Purchases whose rewards have not arrived yet. What a game leaves alone stays on the server.
  virtual void HandlePurchaseData(const Nullable<ProduceConfigurations>& /*catalogue*/,
                                  const std::vector<PurchasedProductData>& /*purchases*/) {}
  // Behind a prompt that cannot be closed, the game is never entered.
  virtual void ShowUpdatePrompt(std::string_view message, std::string_view link, bool can_close) = 0;
  // The JSON of a ProduceReward, offered at every start.
  virtual void SetDailyReward(std::string_view /*reward*/) {}

  // --- Purchases, for a game that sells something

  // What a product bought with money holds: it goes into the wallet, unreported, and the player is told.
  virtual void GrantPurchase(const ProduceReward& /*reward*/) {}
  // A product bought with tokens or cash, which the server has accepted.
  virtual void GrantVirtualProduct(const ProductData& /*product*/) {}
  // SharedConfig has the subscription's new state.
  virtual void OnVipRefreshed() {}

  // --- At any time

  virtual void ShowToast(std::string_view text) = 0;
  // A message with OK.
  virtual void ShowTip(std::string_view message, std::string_view title) = 0;
  virtual void ShowServerMessage(const GameMessage& message) = 0;
};

}  // namespace tumblo
