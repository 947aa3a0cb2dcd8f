// The token leaderboards: of all time, and of the day.
#pragma once

#include <map>

#include "framework/screens/ui_service.h"
#include "wordgame/common/rank_toggle.h"
#include "wordgame/ranking/rank_view.h"

namespace tumblo {

// The screen for one board that its opener has fetched.
class PreRank : public UIService::UI {
 public:
  void SetData(const LeaderboardBackData& data);

 protected:
  void OnCreate() override;
  void OnShow(bool shown) override { Rotate(shown); }
  virtual void Close();
  void Rotate(bool rotate) { Child("Loading")->SetActive(rotate); }

 private:
  RankView view_;
};

// The same with a tab for each board, which it fetches and keeps until it is closed.
class Rank : public PreRank {
 private:
  static constexpr int kOverallTab = 0;

  void OnCreate() override;
  void OnShow(bool shown) override;
  void Close() override;
  void TimeRankSelect(int select);
  void GetRank(int which);
  void ShowTab(int which);

  RankToggle TimeToggle;
  std::map<int, LeaderboardBackData> ranksData;
};

}  // namespace tumblo
