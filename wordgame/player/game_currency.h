// The word game's kinds of amount, and one amount with its listeners.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"

namespace tumblo {

// Gold is tokens, Cash is counted in cents, and Level is the last level passed.
enum class GameCurrencyType { Intelligence, Gold, Cash, Star, Level };

// By the server's unit word; an unknown one counts as tokens.
GameCurrencyType CurrencyOf(std::string_view unit);
// Tokens as a whole number, and anything else as dollars.
std::string AmountText(GameCurrencyType type, int amount);
// The same, with a "+" before a gain.
std::string GainText(GameCurrencyType type, int amount);

class GameCurrency {
 public:
  // Also forgets the listeners.
  void InitGold(int value);
  int GetGold() const { return gold; }

  // The listeners hear of it only if the value moves.
  void SetChange(int value);
  // Adds or takes away, down to 0 at most. The listeners always hear of it.
  void SetChange(int change, bool add);

  // A listener that is registered twice is called twice.
  void RegistAction(Callback<int> call) { OnChangeCall.push_back(std::move(call)); }
  void RemoveAction(const Callback<int>& call);

 private:
  void DoChangeAction();

  int gold = 0;
  std::vector<Callback<int>> OnChangeCall;
};

}  // namespace tumblo
