/*
 * Shows the leaderboards, one tab at a time. PreRank handles the view and its closing; Rank adds
 * the tabs and keeps each tab's reply in ranksData while the screen is open. Choosing a tab leads
 * through TimeRankSelect either straight to ShowTab or to GetRank, whose answer ends in ShowTab as
 * well.
 */
#include "wordgame/ranking/rank.h"

#include "online/clock/server_now_time.h"
#include "online/events/log_event_manager.h"
#include "online/http/request.h"
#include "wordgame/common/notch.h"
#include "wordgame/common/routes.h"

namespace tumblo {

void PreRank::OnCreate() {
  layer = Layer::ChessPopLayer;
  OnClick("Top/Close", {this, &PreRank::Close});
  view_.Init(mPrefab);
  MoveBelowNotch(Child("Top"));
}

void PreRank::SetData(const LeaderboardBackData& data) {
  // Ends the Rotate(true) that TimeRankSelect began, also when the tab's data was there already.
  Rotate(false);
  view_.SetData(data);
}

void PreRank::Close() {
  Show(false);
  view_.ClearView();
  ReturnHome();
}

void Rank::OnCreate() {
  PreRank::OnCreate();
  TimeToggle.InitPrefab(Child("Top/RankCtl/TimeRank"));
  TimeToggle.ToggleTrue = {this, &Rank::TimeRankSelect};
}

void Rank::OnShow(bool shown) {
  PreRank::OnShow(shown);
  // The tab left selected is loaded on opening, which also logs the same event as a tap on it.
  if (shown) TimeRankSelect(TimeToggle.GetState());
}

void Rank::Close() {
  LogEventManager::Instance().UIActionEvent(LogEventType::VSRank_Click_Close);
  // Emptied so that the next opening asks the server again and doesn't show old ranks.
  ranksData.clear();
  PreRank::Close();
}

void Rank::TimeRankSelect(int select) {
  Rotate(true);
  LogEventManager::Instance().UIActionEvent(select == kOverallTab ? LogEventType::VSRank_Click_TopTenRanks
                                                                  : LogEventType::VSRank_Click_AllRanks);
  ranksData.contains(select) ? ShowTab(select) : GetRank(select);
}

void Rank::GetRank(int which) {
  const auto answered = [this, which](const Outcome<LeaderboardBackData>& outcome) {
    // A reply that comes while the screen is hidden is dropped, so it is neither stored nor shown.
    if (!outcome.Ok() || !IsShowing()) return;
    ranksData[which] = outcome.data;
    ShowTab(which);
  };
  Request<LeaderboardBackData>(which == kOverallTab ? "/account/leaderboard" : "/account/dailyboard",
                               LeaderboardBody{.today = ServerNowTime::Instance().GetToday()})
      .Send({this, answered});
}

void Rank::ShowTab(int which) {
  // A late reply brings its own tab to the front.
  TimeToggle.SetState(which);
  // Needs an entry for this tab: callers check for it or store it first, as at() throws without
  // one.
  SetData(ranksData.at(which));
}

}  // namespace tumblo
