/*
 * Keeps an amount, tells its listeners about changes, and turns amounts into text by their kind.
 * Both SetChange overloads store the new value before DoChangeAction passes it on, so a listener
 * that calls GetGold reads the number it was given.
 */
#include "wordgame/player/game_currency.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/config/play_zone.h"

namespace tumblo {

GameCurrencyType CurrencyOf(std::string_view unit) {
  return static_cast<GameCurrencyType>(PlayZone::GetClientGoldType(unit));
}

std::string AmountText(GameCurrencyType type, int amount) {
  return type == GameCurrencyType::Gold ? std::to_string(amount) : PlayZone::KeepTwoNumber(amount);
}

std::string GainText(GameCurrencyType type, int amount) { return (amount > 0 ? "+" : "") + AmountText(type, amount); }

void GameCurrency::InitGold(int value) {
  gold = value;
  OnChangeCall.clear();
}

void GameCurrency::SetChange(int value) {
  if (value == gold) return;
  gold = value;
  DoChangeAction();
}

void GameCurrency::SetChange(int change, bool add) {
  // Worked out in 64 bits because an int could overflow, then held between 0 and the largest int:
  // 5 less 8 gives -3, stored as 0.
  const std::int64_t result = add ? std::int64_t{gold} + change : std::int64_t{gold} - change;
  gold = static_cast<int>(std::clamp<std::int64_t>(result, 0, std::numeric_limits<int>::max()));
  DoChangeAction();
}

void GameCurrency::RemoveAction(const Callback<int>& call) {
  // Drops the first equal entry, so a listener registered twice is still called once.
  const auto first = std::ranges::find(OnChangeCall, call);
  if (first != OnChangeCall.end()) OnChangeCall.erase(first);
}

void GameCurrency::DoChangeAction() {
  // By position, since a listener may change the list.
  for (std::size_t i = 0; i < OnChangeCall.size(); ++i) OnChangeCall[i](gold);
}

}  // namespace tumblo
