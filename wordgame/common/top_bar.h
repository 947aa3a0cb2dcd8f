// The cash and token buttons at the top of most screens (the define "amounts" of WordGame/look.xml).
#pragma once

#include <string_view>

#include "engine/graphics/text.h"
#include "engine/scene/node.h"
#include "wordgame/player/game_currency.h"

namespace tumblo {

class TopBar : public Tracked {
 public:
  // Binds "Diamond" and "Gold" below `top`, and moves that below the notch. A tap queues its event, and opens the
  // balance screen or the video for tokens; `click_cash` takes the place of the first.
  void Bind(Ref<Node> top, const char* cash_event, const char* token_event, Action click_cash = {});

  void SetGold(int tokens);
  void SetCash(int cents);
  // Writes what the player holds.
  void ShowAmounts();
  // The same, and again after every change.
  void FollowAmounts();
  void StopFollowing();

  // That of the tokens for Gold, else that of the cash.
  Ref<Text> TextOf(GameCurrencyType type) const { return type == GameCurrencyType::Gold ? golds : diamonds; }
  // DoTextAni, on that currency's text.
  void CountUp(GameCurrencyType type, int oldNumber, int aniOverNumber, Action call = {}, bool more_follows = false);

 private:
  Ref<Text> golds;
  Ref<Text> diamonds;
};

}  // namespace tumblo
