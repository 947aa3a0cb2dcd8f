/*
 * Shows one gift of the month's progress and lets the player claim it. SetServerData brings the
 * gift and draws its reward and lid, and RefreshData then updates the finished days and the ready
 * mark. A tap opens the reward bubble and, if the gift is due, claims it first: the claim is
 * reported at once, while the listener that starts the reward's flight is called after the lid's
 * delay.
 */
#include "wordgame/challenge/days_challenge_reward.h"

#include "engine/graphics/text.h"
#include "framework/config/play_zone.h"
#include "framework/timing/game_util.h"
#include "online/events/log_event_manager.h"
#include "wordgame/challenge/d_challenge_manager.h"

namespace tumblo {
namespace {

constexpr float receivedRotata = 60;
constexpr float kLidSeconds = 0.3f;
constexpr float kBubbleSeconds = 2;

}  // namespace

void DaysChallengeReward::InitPrefab(Ref<Node> root, Listener claimed) {
  _this = root;
  ClickGetReward = std::move(claimed);
  hatAnimation = root->Child<Animation>("rewardhat");
  reward = root->Child("reward");
  root->OnClick("seereward", {this, &DaysChallengeReward::SeeReward});
}

void DaysChallengeReward::InitData(int allDays) { _this->Child<Text>("rewardday")->SetNumber(allDays); }

// Leaves the ready mark as it was; RefreshData sets it, and has to follow with the finished days.
void DaysChallengeReward::SetServerData(const TaskData& data) {
  daysChallengeData = data;
  SetRewardData(data.income);
  CheckReceived(data.received, false);
}

void DaysChallengeReward::RefreshData(int finishDay) {
  // Until the server's gift is here there is no target to compare with.
  if (!daysChallengeData) return;
  daysChallengeData->currentNum = finishDay;
  _this->Child("ready")->SetActive(IsDue());
  // Logs on the exact day only: with a target of 7, a count of 7 is logged and 8 is not.
  if (finishDay == daysChallengeData->targetNum) LogEventManager::Instance().AddCumulativeChallengeToDays(finishDay);
}

// Needs the gift to be present, which both callers check first.
bool DaysChallengeReward::IsDue() const {
  return !daysChallengeData->received && daysChallengeData->currentNum >= daysChallengeData->targetNum;
}

void DaysChallengeReward::SetRewardData(const GameGoldState& income) {
  const bool cash = income.unit == "cash";
  reward->Child("diamond")->SetActive(cash);
  reward->Child("gold")->SetActive(income.unit == "token");
  reward->Child("tips")->SetActive(income.unit == "tips");
  reward->Child<Text>("rewardnumber")
      ->SetText(cash ? PlayZone::KeepTwoNumber(income.number) : std::to_string(income.number));
}

void DaysChallengeReward::CheckReceived(bool received, bool showAni) {
  // A claim made now plays the lid's animation; a gift received earlier goes straight to the open
  // angle. Setting 0 closes a lid left open by the gift shown before.
  if (received && showAni) return hatAnimation->Restart();
  hatAnimation->Object().SetRotation(received ? receivedRotata : 0);
}

void DaysChallengeReward::SeeReward() {
  if (!daysChallengeData) return;
  if (IsDue()) {
    Claim();
  } else {
    LogEventManager::Instance().UIActionEvent(LogEventType::DailyChallenge_Click_MonthReward);
  }
  reward->SetActive(true);
  GameUtil::Delay(kBubbleSeconds, {this, [this] { reward->SetActive(false); }});
}

void DaysChallengeReward::Claim() {
  LogEventManager::Instance().UIActionEvent(LogEventType::DailyChallenge_Click_GetMonthReward);
  CheckReceived(true, true);
  // Set before the report, so that the gift passed on is already marked as received and a second
  // tap no longer finds it due.
  daysChallengeData->received = true;
  _this->Child("ready")->SetActive(false);
  DChallengeManager::Instance().ClaimMilestone(*daysChallengeData);
  // The income is copied, so a new record that arrives during the delay does not change the amount
  // that flies.
  GameUtil::Delay(kLidSeconds, {this, [this, income = daysChallengeData->income] {
                                  ClickGetReward(_this->Child("flystart"), CurrencyOf(income.unit), income.number);
                                }});
}

}  // namespace tumblo
