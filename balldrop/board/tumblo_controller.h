// Runs one board scene: it binds the screens, wires the board's parts together, and keeps the scene's timers.
#pragma once

#include <list>
#include <vector>

#include "balldrop/board/board_rewards.h"

namespace tumblo {

class TumbloController : public Component {
 public:
  static inline Ref<TumbloController> Instance;

  const BoardParts& Parts() const { return parts_; }
  BoardRewards& Rewards() { return rewards_; }

  // For the screens that open over the board.
  void SetUserInfoUIEnable(bool enable);
  // Dresses the balls in the chosen skin.
  void ReplaceBallSkin();
  void ReplaceGameSkin();
  // Makes the four counters below the object follow the wallet.
  void GetallCofig(const Node& object);

 private:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnFocus(bool focused) override;
  void OnQuit() override;
  void OnDestroy() override { rewards_.Stop(); }

  void BindScreens();
  void WireParts();
  void RefreshBaseConfig(const TumbloBaseData& data, bool nowShow);
  void OnThemeChangeRefreshBaseConfig();
  void GetExtraBalls();

  BoardParts parts_;
  BoardRewards rewards_{parts_};
  std::vector<Ref<Node>> CloseWhenPopShows;
  std::list<WalletLabel> counters_;
  int MINI_STORE_SHOW_BUY_BALLS_index = 0;
  float COLLISION_REWARD_REPORT_TIME_Now = 0;
};

}  // namespace tumblo
