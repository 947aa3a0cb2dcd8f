// The play screen's versus panel: both players, their scores as two bars, and the countdown.
#pragma once

#include "engine/scene/node.h"
#include "protocol/versus.h"

namespace tumblo {

class MGameVS {
 public:
  struct Widths {
    int me;
    int vs;

    bool operator==(const Widths&) const = default;
  };

  // Runs once, when the time is up.
  Action VS_Over;

  static Widths WidthsFor(int meScore, int vsScore);

  void InitPrefab(Ref<Node> root) { _this = root; }
  void SetVisible(bool visible) { _this->SetActive(visible); }
  // Starts afresh, with the whole time.
  void SetData(const AgainstUserInfo& mePlayer, const AgainstUserInfo& vsPlayer);
  void AddScore(int addScores);
  int GetVSScores() const { return meScoresInt; }

  // Takes a frame's time off.
  void TimeDowning();
  int GetTimeLeft() const { return showingTime; }
  void GameOver();

 private:
  void SetScore();
  void ConverToTime();

  Ref<Node> _this;
  int meScoresInt = 0;
  int vsScoresInt = 0;
  // Wide enough for any limit the server sends.
  double realyTime = 0;
  int showingTime = 0;
};

}  // namespace tumblo
