// What the figure on the grade screen says from time to time, and when it is tapped.
#pragma once

#include "engine/motion/routine.h"
#include "engine/scene/node.h"

namespace tumblo {

class IdleBubble : public Tracked {
 public:
  void Init(Ref<Node> bubble) { saywords = bubble; }

  // Every frame.
  void SayWordsTimeDown();
  void ShowSayWords();
  // Both hide it. After the first it stays away until the second.
  void NotShowSayWords() { Hide(true); }
  void ResetSayWords() { Hide(false); }

 private:
  static constexpr float WordShowSpace = 10;
  static constexpr float kShownSeconds = 5;

  void Hide(bool paused);

  Ref<Node> saywords;
  Ref<RunningRoutine> hiding_;
  bool wordShowing = false;  // or paused
  float wordShowSurplus = WordShowSpace;
};

}  // namespace tumblo
