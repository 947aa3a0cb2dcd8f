/*
 * Counts down frame time until the bubble shows; a delay then hides it and the count starts over
 * from ten seconds.
 */
#include "wordgame/grades/idle_bubble.h"

#include "engine/core/clock.h"
#include "framework/timing/game_util.h"

namespace tumblo {

void IdleBubble::SayWordsTimeDown() {
  if (wordShowing) return;
  wordShowSurplus -= Time::Delta();
  if (wordShowSurplus <= 0) ShowSayWords();
}

void IdleBubble::ShowSayWords() {
  // While the bubble is up or paused this does nothing, so no second delay is started.
  if (std::exchange(wordShowing, true)) return;
  saywords->SetActive(true);
  hiding_ = GameUtil::Delay(kShownSeconds, {this, &IdleBubble::ResetSayWords});
}

void IdleBubble::Hide(bool paused) {
  GameUtil::StopDelay(hiding_);
  wordShowing = paused;
  wordShowSurplus = WordShowSpace;
  saywords->SetActive(false);
}

}  // namespace tumblo
