// The ball-drop game, as start-up and the online services see it.
#pragma once

#include "balldrop/startup/tumblo_pre.h"
#include "online/online_game.h"

namespace tumblo {

// Implements the OnlineGame interface by forwarding to the game's controllers, so that its callers
// need not know them. The loading progress is the only thing it holds itself.
class BallDropGame : public OnlineGame {
 public:
  // The application loads this scene at the end of its constructor.
  std::string_view LauncherScene() const override { return "Launcher"; }

  void BeginLoading() override;
  void SetLoadingTarget(float target) override;
  void ApplyStartData(const BaseData& data) override;
  void ApplyPlayerData(const BaseData& data) override;
  void HandlePurchaseData(const Nullable<ProduceConfigurations>& catalogue,
                          const std::vector<PurchasedProductData>& purchases) override;
  void ShowUpdatePrompt(std::string_view message, std::string_view link, bool can_close) override;
  void SetDailyReward(std::string_view reward) override;

  // May come while the launcher shows: the wallet is credited all the same, but the board's
  // screens are left alone.
  void GrantPurchase(const ProduceReward& reward) override;
  void GrantVirtualProduct(const ProductData& product) override;
  void OnVipRefreshed() override;

  void Ask(std::string_view message, std::string_view title, Callback<bool> answer) override;
  void OpenSlots() override;
  void ShowToast(std::string_view text) override;
  void ShowTip(std::string_view message, std::string_view title) override;
  void ShowServerMessage(const GameMessage& message) override;

 private:
  // Empty until BeginLoading has run, and again once the launcher has gone.
  Ref<TumbloPre> tumbloPre;
};

}  // namespace tumblo
