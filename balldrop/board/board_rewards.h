// Pays out what the player wins: bucket rewards, slot results, props and offers. They go into the wallet, onto the
// board or into the drop area, and the server hears of those that it keeps count of.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "balldrop/board/bottle_controller.h"
#include "balldrop/board/pegs_controller.h"
#include "balldrop/board/tumblo_ball_ctrl.h"
#include "balldrop/board/tumblo_s_move_ctrl.h"
#include "balldrop/config/tumblo_config.h"
#include "balldrop/hud/tumblo_user_ui.h"
#include "balldrop/props/float_pop_ctrl.h"
#include "balldrop/props/float_reward_ctrl.h"
#include "balldrop/slots/slots_game_ctrl.h"
#include "balldrop/themes/value_save_on_theme_change.h"

namespace tumblo {

struct BoardParts {
  Ref<PegsController> pegsController;
  Ref<TumbloBallCtrl> tumbloBallCtrl;
  Ref<TumbloSMoveCtrl> slotsMoveCtrl;
  Ref<BottleController> bottleController;
  Ref<FloatRewardCtrl> floatRewardCtrl;
  Ref<FloatPopCtrl> floatPopCtrl;
  Ref<TumbloUserUI> tumbloUserUI;
  Ref<SlotsGameCtrl> slotsGameCtrl;
};

class BoardRewards : public Tracked {
 public:
  explicit BoardRewards(const BoardParts& parts) : parts_(parts) {}

  void GetInBottleReward(const BottleRewardData& reward);

  // With `showMoreSlot`, a spin that wins nothing or a fruit is followed by the offer of another.
  void StartSlotsGame(bool showMoreSlot, SpinType type);
  void SlotsGameEnd(int result, bool showMore);
  void MoreStartSlotsGame(bool showMoreSlot, SpinType type);
  void MoreSlotsGameEnd(int result, bool showMore);
  // A spin's win is reported as the server names it, and paid once the reels have stopped on it: a game closed
  // meanwhile would otherwise lose it. The wallet of the next start counts what is reported.
  void ReportSlotsWin(int result);
  void ReportMoreSlotsWin(int result);

  // Spends a free prop on it, or else makes an offer.
  void FloatRewardClick(const std::string& prop);
  // An offer or a prop. One that lasts does so for `seconds`, or for the usual time as it stands when it starts.
  void GetFloatRewards(const std::string& reward, int seconds = TumbloConfig::REWARD_DURATION_TIME);
  void CountDownProps(float seconds);
  // A paid spin starts once the one under way has ended, in this scene or the next.
  void SpinWhenReady(const WaitingSpin& spin);
  // What the player paid for and has not had is kept in the settings store in the frame that pays, as props announced,
  // bombs whose fuse burns and spins waiting for the machine, until the frame that gives it. At the first board of a
  // run this takes up what the last run left.
  static void LoadWhatIsDue();
  // A new board takes over what the last board, or the last run, was paid for and did not give: first the prop that
  // the bubble goes on with, which the last board may only have announced, then, once the machine has taken up the
  // spin under way, the rest.
  void TakeOver(const std::optional<PaidProp>& running);
  void GiveWhatIsDue();
  // Drops the offers and spins still to come. The controller calls this as it goes, since its memory stays to the end
  // of that frame.
  void Stop() { EndLife(); }

 private:
  void GetSlotsReward(int result);
  void MoreGetSlotsReward(int result);
  void OfferMoreSlot();
  Routine AwaitReady(WaitingSpin spin);
  void StartProp(const std::string& prop, int seconds);
  void Blast(const PaidProp& bomb);
  void SetDoubleReward(int seconds);
  void SetUnstoppable(int seconds);

  const BoardParts& parts_;
  std::vector<PaidProp> taken_over_;
  float DOUBLE_TIME_Now = 0;
  float UNSTOPPABLE_TIME_Now = 0;
};

}  // namespace tumblo
