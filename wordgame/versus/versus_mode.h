// A match on the play screen: words score against the clock, and the end leads back to the hall with the result.
#pragma once

#include <set>
#include <string>

#include "online/http/request.h"
#include "wordgame/play/play_mode.h"
#include "wordgame/versus/m_game_vs.h"

namespace tumblo {

class MainGame;

class VersusMode : public PlayMode {
 public:
  explicit VersusMode(MainGame& screen) : screen_(screen) {}

  void InitPrefab(Ref<Node> panel) { mGameVS.InitPrefab(panel); }
  void Start(const MapConfig& mapConfig, const AgainstUserInfo& mePlayer, const AgainstUserInfo& vsPlayer);
  // Takes the answers to match reports, also those kept by an earlier run. Called at launch.
  static void ListenToReports();

  GAMEType Type() const override { return GAMEType::VSGame; }
  void OnStart() override;
  void OnUpdate() override;
  void OnAnswer(const std::string& word) override;
  void OnVideo(bool playing) override;
  void OnFocus(bool focused) override;
  void OnWin() override { VSGameEnd(false); }
  void OnExit() override;
  void OnClear(OverState state) override;

 private:
  void VSGameEnd(bool timeOver);
  static void OnReported(const Outcome<VSBaseData>& outcome);
  void VSReportScores(bool win);
  // Leaves for the hall with the result of a won match, once.
  void ShowWin(int match, const Outcome<VSBaseData>& outcome);
  void ExitToVSHall();

  MainGame& screen_;
  MGameVS mGameVS;
  AgainstUserInfo VS_ME_Info;  // after the end, with the score of this match
  AgainstUserInfo VS_VS_Info;
  std::set<std::string> wordsCountScores;
  bool video_asked_ = false;
  // False while a video covers the screen.
  bool vsDowing = false;
  int matches_ = 0;        // reported in this run
  int waiting_match_ = 0;  // the won match whose result is not shown yet, if any
};

}  // namespace tumblo
