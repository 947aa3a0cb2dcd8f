// The versus hall: the player, the next opponent, and the wins that lead to the box.
#pragma once

#include "engine/ui/button.h"
#include "framework/screens/ui_service.h"
#include "online/http/request.h"
#include "wordgame/common/top_bar.h"
#include "wordgame/versus/vs_player.h"

namespace tumblo {

class VSHall : public UIService::UI {
 public:
  // The player's own entry in the data shown last.
  static inline AgainstUserInfo MeVSInfo;

  void SetData(const VSBaseData& vsHallData, bool refreshVSPlayer);
  void RefreshVSPlayer(const AgainstUserInfo& vsPlayerInfo);
  // For the coins of the win box. From then on the amounts are followed.
  void CountUp(GameCurrencyType type, int oldNumber, int aniOverNumber);

 private:
  void OnCreate() override;
  void OnShow(bool shown) override;
  void ShowTipOnce(const char* tip, const char* key);
  void SetVSLevel(int nowLevel);
  void SetBoxReady(bool ready);

  void ClickClose();
  void ClickRank();
  void ClickPlay();
  void ClickRefreshPlayer();
  void OnNewOpponent(const Outcome<VSChangeMatcherData>& outcome);
  void ClickRewardBox();

  TopBar top_bar_;
  VSPlayer mePlayer;
  VSPlayer vsPlayer;
  Ref<Button> bigwin;
  Nullable<VSBaseData> vsBaseData;
  bool isRefreshingMatchPlayer = false;
};

}  // namespace tumblo
