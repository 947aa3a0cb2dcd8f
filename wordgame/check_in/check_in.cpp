#include "wordgame/check_in/check_in.h"

#include <array>

#include "engine/motion/animation.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "framework/core/looper.h"
#include "framework/core/saturate.h"
#include "framework/sound/sound_manager.h"
#include "online/clock/server_now_time.h"
#include "online/events/log_event_manager.h"
#include "wordgame/common/notch.h"
#include "wordgame/home/home.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/rewards/fly_gold.h"
#include "wordgame/versus/vs_pre_start.h"

namespace tumblo {
namespace {

struct Gift {
  const char* box;
  const char* hat;
};
constexpr std::array<Gift, 3> kGifts = {{{"Yellow", "yellowhat"}, {"Red", "redhat"}, {"Violet", "violethat"}}};

constexpr Vec2 openVec{0, 20};
constexpr float kOpenScale = 1.2f;
constexpr float kStepSeconds = 0.4f;

constexpr char kDoCheckIn[] = "/account/doCheckIn";

}  // namespace

const OneDayData* NextCheckInReward(const CheckInData& data) {
  const std::int64_t length = std::int64_t{data.milestoneEnd} - data.milestoneStart + 1;
  if (length <= 0) return nullptr;
  const std::int64_t day = data.continueCheckInDays % length + 1;
  return day >= 0 && day < std::ssize(data.checkInRewardRules) ? &data.checkInRewardRules[day] : nullptr;
}

void CheckIn::ShowIfDue() {
  if (!state_ || FindScreen<CheckIn>()) return;
  // The countdown of a match shows the home screen behind it, where no pop-up belongs.
  if (IsScreenShowing<VSPreStart>()) return;
  const std::string today = ServerNowTime::Instance().GetToday();
  Looper::Log("lastCheckInDay:{} today:{}", state_->lastCheckInDay, today);
  const OneDayData* reward = NextCheckInReward(*state_);
  if (!reward || state_->lastCheckInDay == today || collected_on_ == today) return;
  // One that an earlier run collected is still on its way.
  if (!PlayerInfoManager::Kept().Waiting<CheckInBody>(kDoCheckIn).empty()) return;
  const Ref<CheckIn> screen = ShowScreen<CheckIn>();
  screen->rewardNumber = reward->number;
  if (CurrencyOf(reward->unit) == GameCurrencyType::Cash) screen->currency_ = GameCurrencyType::Cash;
}

void CheckIn::OnCreate() {
  layer = Layer::ChessPopLayer;
  MoveBelowNotch(Child("Top"));
  Child<Text>("Daily/tip")->SetText("Pick your daily gift");
  OnClick("Daily/Collect", {this, &CheckIn::DoCollectAnimation});
  for (const Gift& gift : kGifts) {
    const Ref<Node> box = Child(gift.box), hat = Child(gift.hat);
    OnClick(gift.box, {this, [=, this] { DoSharkAnimation(box, hat); }});
    hat->Get<Animation>()->completed.Add({this, &CheckIn::ShowReward});
  }
  LogEventManager::Instance().UIShowEvent(LogEventType::ShowCheckIn);
}

void CheckIn::DoSharkAnimation(Ref<Node> gift, Ref<Node> hat) {
  if (std::exchange(hasCheck, true)) return;
  SoundManager::inst().PlaySound("com", "BtnClick");
  for (const Gift& other : kGifts) Child(other.box)->SetActive(Child(other.box) == gift);
  gift->Get<Animation>()->Restart();
  const Action open{hat, [hat] { hat->Get<Animation>()->Restart(); }};
  const Action swell{gift, [gift, open] { Tween::Scale(gift, kOpenScale, kStepSeconds).OnComplete(open); }};
  Tween::Move(gift, openVec, kStepSeconds).OnComplete(swell);
}

void CheckIn::ShowReward() {
  const bool cash = currency_ == GameCurrencyType::Cash;
  Child("light")->SetActive(true);
  Child("Collect")->SetActive(true);
  Child<Button>("Collect")->SetEnabled(true);
  Child<Text>("Daily/tip")->SetText("CONGRATULATIONS");
  Child<Text>("checkreward")->SetText("+" + AmountText(currency_, rewardNumber));
  Child("rewardcash")->SetActive(cash);
  Child("rewardgold")->SetActive(!cash);
}

void CheckIn::DoCollectAnimation() {
  collected_on_ = ServerNowTime::Instance().GetToday();
  DoCheckIn();
  Child<Button>("Collect")->SetEnabled(false);
  // Read now: the server may have paid before the count begins, and the reward would be counted on top of itself.
  StartRoutine(this, Collect(PlayerInfoManager::Instance().GetGameCurrency(currency_)));
}

Routine CheckIn::Collect(int held_before) {
  const bool cash = currency_ == GameCurrencyType::Cash;
  FlyGold::Stream(FlyTypeOf(currency_), Child("flyStart"), Child(cash ? "Top/diamondFly" : "Top/goldFly"));

  co_await Seconds(FlyGold::kFlySeconds);
  const Ref<Home> home = FindScreen<Home>();
  const int held_after = SaturatedSum(held_before, rewardNumber);
  cash ? home->DoDiamondAni(held_before, held_after) : home->DoGoldAni(held_before, held_after);
  home->RegistRefreshPlayerInfo();

  co_await Seconds(1);
  HideScreen<CheckIn>();
  // The last coins are still its children, and have to get back to their pool.
  co_await Seconds(FlyGold::kFlySeconds);
  DestroyScreen<CheckIn>();
}

void CheckIn::ListenToAnswers() {
  PlayerInfoManager::Kept().OnAnswer<DoCheckInBackData>(kDoCheckIn, &CheckIn::OnCheckedIn);
}

void CheckIn::OnCheckedIn(const Outcome<DoCheckInBackData>& outcome) {
  // The home screen has counted the reward up, so after anything but a reward the server says what is held.
  if (!outcome.Ok() || !outcome.data.reward) return PlayerInfoManager::Instance().AskForPlayer();
  if (outcome.data.checkInData) state_ = outcome.data.checkInData;
  PlayerInfoManager::Instance().RewardReport(*outcome.data.reward, true);
  LogEventManager::Instance().UserCheckInEvent();
}

void CheckIn::DoCheckIn() {
  LogEventManager::Instance().UIActionEvent(LogEventType::ShowCheckIn, ServerNowTime::Instance().GetToday());
  // Kept, with the claim that its answer brings, so that a failure or a kill loses no day's reward: the server
  // answers a repeat with the reward that it gave, until that is claimed. The path's handler claims it; this hears
  // only a refusal, and has no owner, since the answer may outlast the pop-up.
  PlayerInfoManager::Kept().Send(Request<DoCheckInBackData>(kDoCheckIn, CheckInBody{.missCheckIn = false}),
                                 [](const Outcome<DoCheckInBackData>& outcome) {
                                   if (outcome.Ok()) return;
                                   // The gift may be opened again while the pop-up lasts, and "Collect" sends once
                                   // more.
                                   if (const Ref<CheckIn> screen = FindScreen<CheckIn>()) screen->hasCheck = false;
                                 });
}

}  // namespace tumblo
