/*
 * Plays the opening of the win box as a chain in which the end of one step starts the next: DoOut
 * starts the drop, the end of its animation opens the box, and the end of the hat's animation
 * uncovers the prize and the button. The tap then streams the coins and has the hall count its
 * amount up, while Leave clears the screen away.
 */
#include "wordgame/versus/vs_big_win.h"

#include "engine/motion/animation.h"
#include "framework/core/saturate.h"
#include "framework/timing/game_util.h"
#include "wordgame/common/notch.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/rewards/fly_gold.h"
#include "wordgame/versus/vs_hall.h"

namespace tumblo {

void VSBigWin::OnCreate() {
  layer = Layer::ChessPopLayer;
  Child<Animation>("OutAnimation")->completed.Add({this, &VSBigWin::ShowReward});
  Child<Animation>("GetReward/Hat")->completed.Add({this, &VSBigWin::AddReward});
  OnClick("GetReward/OkBtn", {this, &VSBigWin::ClickOK});
  MoveBelowNotch(Child("Top"));
}

void VSBigWin::DoOut(const TaskData& bigReward) {
  isGoldReward = CurrencyOf(bigReward.income.unit) == GameCurrencyType::Gold;
  rewardNumber = bigReward.income.number;
  // Read before the hall reports the claim, so the count in ClickOK starts from the amount without
  // the prize.
  old_amount_ = PlayerInfoManager::Instance().GetGameCurrency(Currency());
  Child<Animation>("OutAnimation")->Restart();
}

void VSBigWin::ShowReward() {
  Child("OutAnimation")->SetActive(false);
  Child("GetReward")->SetActive(true);
  Child<Animation>("GetReward/Hat")->Restart();
}

void VSBigWin::AddReward() {
  Child(isGoldReward ? "GetReward/gold" : "GetReward/cash")->SetActive(true);
  Child(isGoldReward ? "goldreward" : "cashreward")->SetActive(true);
  Child<Text>(isGoldReward ? "addgold" : "addcash")->SetText(GainText(Currency(), rewardNumber));
  Child("OkBtn")->SetActive(true);
}

void VSBigWin::ClickOK() {
  // A second tap would stream the coins and start Leave again.
  Child<Button>("OkBtn")->SetEnabled(false);
  FlyGold::Stream(FlyTypeOf(Currency()), Child("flystart"), Child(isGoldReward ? "Top/goldfly" : "Top/cashfly"));
  // The count waits for one flight time, which is shorter than the first wait in Leave, so it
  // begins while this screen still exists.
  GameUtil::Delay(FlyGold::kFlySeconds, {this, [this] {
                                           FindScreen<VSHall>()->CountUp(Currency(), old_amount_,
                                                                         SaturatedSum(old_amount_, rewardNumber));
                                         }});
  StartRoutine(this, Leave());
}

// The coins belong to the pool, so the last of them must be back there before this screen goes.
Routine VSBigWin::Leave() {
  // All the gaps between coins plus one flight cover the last coin.
  co_await Seconds(FlyGold::FlyCount * FlyGold::FlySpaceTime + FlyGold::kFlySeconds);
  HideScreen<VSBigWin>();
  co_await Until([this] { return Child("goldfly")->ChildCount() + Child("cashfly")->ChildCount() == 0; });
  DestroyScreen<VSBigWin>();
}

}  // namespace tumblo
