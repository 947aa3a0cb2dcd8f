// A day of the daily challenge on the play screen: tigers earn its stars, and its first completion pays.
#pragma once

#include "protocol/challenge.h"
#include "wordgame/challenge/m_game_challenge.h"
#include "wordgame/play/level_reward.h"
#include "wordgame/play/play_mode.h"

namespace tumblo {

class MainGame;

// Start keeps the day, a win updates that copy and pays and reports it, and OnExit hands it back
// to DChallengeManager and returns to the calendar.
class ChallengeMode : public PlayMode {
 public:
  explicit ChallengeMode(MainGame& screen) : screen_(screen) {}

  void InitPrefab(Ref<Node> panel) { mGameChallenge.InitPrefab(panel); }
  void Start(const OneDailyChallengeData& day);

  GAMEType Type() const override { return GAMEType::Challenge; }
  void OnStart() override;
  Ref<Node> TigerCounter() const override { return mGameChallenge.Counter(); }
  bool WantsTiger() const override { return mGameChallenge.WantsTiger(); }
  bool OnTigerFILL(bool isWin) override { return mGameChallenge.SetTigerCount(1, isWin); }
  void OnWin() override;
  void OnExit() override;
  void OnClear(OverState state) override;

 private:
  // True only while the day's star is -1, so a day completed with 0 stars does not pay again. It
  // has to be read before the win raises the star.
  bool PassHasReward() const;
  void ShowChallengeWin(Winnings won);
  void ShowReward(Winnings won);
  void ReportChallengeStar(int star);

  MainGame& screen_;
  MGameChallenge mGameChallenge;
  OneDailyChallengeData dailyChallengeData;
  // Set by a win and read by OnExit, where it adds one to the month's count of completed days.
  bool firstPass = false;
};

}  // namespace tumblo
