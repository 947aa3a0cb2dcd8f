/*
 * Holds the month's count of finished days and passes it on to the milestones, the text and the
 * bar. InitServerData sets the day goals and the task data before RefreshData, so that the first
 * drawing already uses them.
 */
#include "wordgame/challenge/month_challenge.h"

#include <fmt/format.h>

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"

namespace tumblo {

float MonthChallenge::FillFor(int finishDays, int monthAllDays) {
  // Where each stretch starts, and what a day adds to it.
  constexpr float TENStart = 0.09f, TENReward = 0.018f;
  constexpr float TWENTYStart = 0.39f, TWENTYReward = 0.021f;
  constexpr float THIRTYStart = 0.72f;
  // Shares out the rest of the bar so that the last day fills it: in a month of 31 days, 0.28 / 11
  // is about 0.0255 a day. The fixed value avoids a division by zero or less.
  const float THIRTYReward = monthAllDays > 20 ? (1 - THIRTYStart) / static_cast<float>(monthAllDays - 20) : 0.023f;

  const auto days = static_cast<float>(finishDays);
  // A milestone day still ends its own stretch: day 10 gives 0.27, and day 11 leaps to 0.411.
  if (days <= 10) return TENStart + TENReward * days;
  if (days <= 20) return TWENTYStart + TWENTYReward * (days - 10);
  return THIRTYStart + THIRTYReward * (days - 20);
}

void MonthChallenge::InitPrefab(Ref<Node> root, const DaysChallengeReward::Listener& ClickGetReward) {
  _this = root;
  milestones_[0].InitPrefab(root->Child("tenreward"), ClickGetReward);
  milestones_[1].InitPrefab(root->Child("twentyreward"), ClickGetReward);
  milestones_[2].InitPrefab(root->Child("thirtyreward"), ClickGetReward);
}

void MonthChallenge::InitUIData(int allDays) {
  monthAllDays = allDays;
  milestones_[0].InitData(10);
  milestones_[1].InitData(20);
  milestones_[2].InitData(allDays);
}

void MonthChallenge::InitServerData(int allDays, int finishedDays, const std::vector<TaskData>& taskDatas) {
  InitUIData(allDays);
  monthFinishChallengedCount = finishedDays;
  // Surplus tasks are ignored, and with too few the last milestones get no new data.
  for (std::size_t i = 0; i < std::min(milestones_.size(), taskDatas.size()); ++i) {
    milestones_[i].SetServerData(taskDatas[i]);
  }
  RefreshData();
}

void MonthChallenge::RefreshData(int finishDayChange) {
  // Adds a change, not a total; the default of 0 only redraws.
  monthFinishChallengedCount += finishDayChange;
  for (DaysChallengeReward& milestone : milestones_) milestone.RefreshData(monthFinishChallengedCount);
  _this->Child<Text>("finishdays")->SetText(fmt::format("{0}/{1}", monthFinishChallengedCount, monthAllDays));
  _this->Child<Image>("finishprocess")->SetFillAmount(FillFor(monthFinishChallengedCount, monthAllDays));
}

}  // namespace tumblo
