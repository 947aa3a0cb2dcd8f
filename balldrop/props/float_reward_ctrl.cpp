/*
 * Runs the prop bubble through three saved states: Offered while it counts down for a click, Taken
 * once GetFloatReward announces a prop, and Waiting through the pause. ShowRewardType draws the
 * next code from the queue and shows it; when a countdown ends, OnUpdate starts GoAway, whose last
 * step is ShowRewardType again. OnDestroy saves the state, the time left and the queue, and
 * OnThemeChangeShow picks them up in the next scene, so the two must change together.
 */
#include "balldrop/props/float_reward_ctrl.h"

#include <cmath>

#include "balldrop/config/tumblo_b_config_ctrl.h"
#include "balldrop/config/tumblo_config.h"
#include "balldrop/pools/fruit_sprite_aggregate.h"
#include "engine/core/clock.h"
#include "framework/sound/sound_manager.h"
#include "online/events/tumblo_event_report.h"
#include "online/events/tumblo_event_type.h"

namespace tumblo {
namespace {

using Saved = ValueSaveOnThemeChange;

constexpr int LESS_THAN_TO_SERVER = 3;
constexpr int FLOAT_Client_MAX_Types = 7;
constexpr float kAnnounceSeconds = 2;
constexpr float kLeaveSeconds = 2;
// Both pauses begin when the bubble has gone. An offer left alone is followed by the next 2 + 30 =
// 32 seconds after its countdown ends, a prop that ran out by the next after 2 + 3 = 5.
constexpr float kPauseAfterProp = 3;
constexpr float kPauseAfterOffer = 30;
constexpr std::string_view ImmediacyRewards[] = {
    TumbloConfig::FLOAT_REWARD_PinBall, TumbloConfig::FLOAT_REWARD_BigBomb, TumbloConfig::FLOAT_REWARD_FulFill,
    TumbloConfig::FLOAT_REWARD_TenBalls, TumbloConfig::FLOAT_REWARD_SpinNow};

// The bound is the highest code and not a count, so 0 to 7 pass. Queued codes index
// FLOAT_SERVER_SORTS without another check.
bool IsProp(int code) { return code >= 0 && code <= FLOAT_Client_MAX_Types; }

void ShowPicture(Image& image, int index) {
  image.SetSprite(FruitSpriteAggregate::Instance().GetFruitSprite(index));
  image.SetNativeSize();
}

}  // namespace

TEMPLATE_COMPONENT(FloatRewardCtrl);

void FloatRewardCtrl::OnAwake() {
  normalTotal = Object().Child("total");
  totalShowAnimation = normalTotal->Get<Animation>();
  time_left_ = normalTotal->Child<Text>("nowtime");
  icon_ = normalTotal->Child<Image>("rewardicon");
  thisBtn = normalTotal->OnClick("rewardicon", {this, &FloatRewardCtrl::ClickBtn})->Get<Button>();
  particleObj = normalTotal->Child("particle");
  getRewardBigIconObj = Object().Child("getrewardbigicon");
}

void FloatRewardCtrl::SetBaseConfigData(const TumbloBaseData& baseData, bool nowShow) {
  queue_.Append(baseData.gamePropsList, IsProp);
  if (nowShow || (starved_ && queue_.Size() > 0)) ShowRewardType();
}

void FloatRewardCtrl::ShowRewardType() {
  const std::optional<int> SHOW_VALUE = queue_.Take();
  // Set before the refresh, so that props that arrive in answer find the mark and
  // SetBaseConfigData shows one at once.
  starved_ = !SHOW_VALUE;
  // With 10 entries and the next index at 7, 3 are left and more are asked for.
  if (queue_.Size() - queue_.NextIndex() <= LESS_THAN_TO_SERVER) TumbloBConfigCtrl::Instance().RefershServerConfig();
  if (SHOW_VALUE) ShowFloatReward(TumbloConfig::FLOAT_SERVER_SORTS[*SHOW_VALUE]);
}

void FloatRewardCtrl::ShowFloatReward(std::string_view type) {
  SetRewardShow(type, BubbleState::Offered);
  ShowBubble();
}

void FloatRewardCtrl::SetRewardShow(std::string_view type, BubbleState state) {
  NOW_REWARD_TYPE = type;
  Saved::FLOAT_REWARD_STATE = state;
  Saved::FLOAT_REWARD_SHOW_TYPE = NOW_REWARD_TYPE;
  ShowPicture(*icon_, FruitSpriteAggregate::GetFloatIconSpriteIndex(NOW_REWARD_TYPE));
  thisBtn->SetEnabled(state == BubbleState::Offered);
  particleObj->SetActive(state == BubbleState::Taken);
  // The countdown is filled here but stands still until ShowBubble sets enable, so the
  // announcement costs a prop none of its time.
  nowLeftTime = static_cast<float>(TumbloConfig::PropsCountdownSeconds);
  nowTimeTextShow = TumbloConfig::PropsCountdownSeconds;
  time_left_->SetNumber(nowTimeTextShow);
}

void FloatRewardCtrl::ShowBubble() {
  enable = true;
  totalShowAnimation->Restart();
  normalTotal->SetActive(true);
  getRewardBigIconObj->SetActive(false);
}

void FloatRewardCtrl::OnUpdate() {
  if (!enable) return;
  nowLeftTime = std::max(nowLeftTime - Time::Delta(), 0.0f);
  const int whole = static_cast<int>(nowLeftTime);
  // The text is rewritten only when the whole second changes: going from 12.02 to 11.99 turns 12
  // into 11.
  if (std::exchange(nowTimeTextShow, whole) != whole) time_left_->SetNumber(whole);
  if (nowLeftTime == 0) Follow(GoAway());
}

void FloatRewardCtrl::ClickBtn() {
  TumbloEventReport::Instance().UIActionEvent(TumbloEventType::Event_Main_FloatTools, NOW_REWARD_TYPE);
  ClickThis(NOW_REWARD_TYPE);
}

void FloatRewardCtrl::GetFloatReward(std::string_view rewardType, Action RewardStart) {
  SetRewardShow(rewardType, BubbleState::Taken);
  enable = false;
  normalTotal->SetActive(false);
  ShowPicture(*getRewardBigIconObj->Get<Image>(), FruitSpriteAggregate::GetFloatIconSpriteIndex(NOW_REWARD_TYPE) +
                                                      FruitSpriteAggregate::SPRITE_FLOAT_GET_FONT);
  getRewardBigIconObj->Get<Animation>()->Restart();
  getRewardBigIconObj->SetActive(true);
  SoundManager::inst().PlaySound("com", "UserUp");
  Follow(RunProp());
  // This runs beside the course and not through Follow, so a later course does not cancel the
  // start. It waits as long as RunProp does.
  After(kAnnounceSeconds, {this, RewardStart});
}

void FloatRewardCtrl::Follow(Routine course) {
  // If a prop is taken while the last bubble is leaving or pausing, the old course would otherwise
  // go on to hide it or show the next offer over it.
  if (course_) course_->Stop();
  course_ = StartRoutine(this, std::move(course));
}

// A prop outside ImmediacyRewards comes back as a bubble, and its countdown ends in GoAway. The
// others are marked Waiting before they leave, so that a scene change meanwhile does not save them
// as still running.
Routine FloatRewardCtrl::RunProp() {
  co_await Seconds(kAnnounceSeconds);
  if (std::ranges::count(ImmediacyRewards, NOW_REWARD_TYPE) == 0) {
    ShowBubble();
    co_return;
  }
  // Done at once, it leaves as an offer does, with its big picture up until the bubble has gone.
  Saved::FLOAT_REWARD_STATE = BubbleState::Waiting;
  StartLeaving();
  co_await Seconds(kLeaveSeconds);
  Gone();
  co_await Seconds(kPauseAfterProp);
  ShowRewardType();
}

Routine FloatRewardCtrl::GoAway() {
  // Read first, because Gone sets the state to Waiting and the length of the pause depends on what
  // it was.
  const bool taken = Saved::FLOAT_REWARD_STATE == BubbleState::Taken;
  StartLeaving();
  co_await Seconds(kLeaveSeconds);
  Gone();
  co_await Seconds(taken ? kPauseAfterProp : kPauseAfterOffer);
  ShowRewardType();
}

void FloatRewardCtrl::StartLeaving() {
  // This also stops OnUpdate, which would otherwise start GoAway afresh on each frame at zero.
  enable = false;
  thisBtn->SetEnabled(false);
  totalShowAnimation->PlayBackwards();
}

void FloatRewardCtrl::Gone() {
  Saved::FLOAT_REWARD_STATE = BubbleState::Waiting;
  normalTotal->SetActive(false);
  getRewardBigIconObj->SetActive(false);
}

void FloatRewardCtrl::OnDestroy() {
  if (!TumbloConfig::TumbloServerConfig) return;
  Saved::FLOAT_REWARD_TIME_LEFT_Now = std::floor(nowLeftTime);
  // The new scene does not sit out the pause.
  if (Saved::FLOAT_REWARD_STATE == BubbleState::Waiting && queue_.Size() > 0) {
    Saved::FLOAT_REWARD_SHOW_TYPE = TumbloConfig::FLOAT_SERVER_SORTS[*queue_.Take()];
    Saved::FLOAT_REWARD_TIME_LEFT_Now = static_cast<float>(TumbloConfig::PropsCountdownSeconds);
    Saved::FLOAT_REWARD_STATE = BubbleState::Offered;
  }
  // Saved after the Take above, so that the next scene does not draw the same entry again.
  Saved::FLOAT_REWARD_SHOW_NEXT_INDEX = queue_.NextIndex();
  TumbloConfig::TumbloServerConfig->gamePropsList = queue_.Entries();
}

void FloatRewardCtrl::OnThemeChangeShow(bool showNormal) {
  queue_.Append(TumbloConfig::TumbloServerConfig->gamePropsList, IsProp);
  queue_.SetNextIndex(Saved::FLOAT_REWARD_SHOW_NEXT_INDEX);
  // OnDestroy turns Waiting into an offer when the queue has entries, so Waiting here means that
  // it had none.
  starved_ = Saved::FLOAT_REWARD_STATE == BubbleState::Waiting;
  if (showNormal && !starved_) ShowFloatReward(Saved::FLOAT_REWARD_SHOW_TYPE);
  // Comes last, because ShowFloatReward has just reset the time to the full countdown.
  nowLeftTime = Saved::FLOAT_REWARD_TIME_LEFT_Now;
}

void FloatRewardCtrl::ReplaceSkin() {
  for (const char* name : {"nowtime", "nowtimesecond"}) {
    normalTotal->Child<Text>(name)->SetColor(TumbloConfig::THEME_Index > 1 ? kWhite : kBlack);
  }
}

}  // namespace tumblo
