// Decides when a player who is stuck on a normal level has earned the bomb, and remembers it until it is used.
#pragma once

#include <string>

#include "engine/core/callback.h"
#include "wordgame/word_zone.h"

namespace tumblo {

class BombTipsCtrl {
 public:
  // The levels whose bomb is earned and not yet used, such as "-12-15".
  static constexpr char Prefs_BOMB[] = "BOMB_LEVEL";

  // With true when it has just been earned, and false when the level starts with it.
  Callback<bool> CompleteBOMB;

  void InitMapLevel(int level, GAMEType gameType);
  // Nothing more is earned in this level.
  void Clear() { counting_ = false; }
  // After a wrong word, or an answer.
  void SetSelectState(bool error);
  // With the length of each frame of play.
  void StayTimeDown(float seconds);
  // It has been used.
  void DoBOMBTip() const { RemovePrefs(); }

 private:
  void DoComplete(bool showTipUI);
  // Whether this level was listed.
  bool RemovePrefs() const;

  std::string thisLevel;
  bool counting_ = false;
  int NOW_Errors = 0;
  int NOW_ContinueErrors = 0;
  float BOMBStayTimes = 0;
};

}  // namespace tumblo
