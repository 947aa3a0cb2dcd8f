// The symbols of a spin. The app pays the prize by its own table, and reports it like any other reward.
#include "server/core/api.h"
#include "server/core/game_content.h"
#include "server/features/features.h"
#include "server/features/fruits.h"

namespace tumblo::server {
namespace {

constexpr int kMiss = -1;
constexpr int kFirstPrize = UserFruitData::kKinds;  // the symbols below it are the fruits
constexpr int kSymbols = 34;

const SlotOdds& OddsFor(const SlotsContent& slots, const GameGoldState& cost) {
  if (cost.unit == "ads") return slots.video;
  if (cost.unit == "props") return slots.prop;
  RequireWellFormed(cost.unit.IsEmpty());
  return slots.gate;
}

int DrawWinner(Call& call, const SlotOdds& odds, Dice& dice) {
  std::vector<int> weights = odds.prizes;
  const int prizes = std::ssize(weights);
  weights.insert(weights.end(), {odds.fruit, odds.miss});
  const int drawn = dice.Weighted(weights);
  if (drawn < prizes) return kFirstPrize + drawn;
  return drawn == prizes ? PickFruit(call, FruitsOf(call), dice) : kMiss;
}

std::vector<int> LosingSymbols(Dice& dice) {
  const int first = dice.Below(kSymbols);
  const int second = dice.Percent(33) ? first : dice.Below(kSymbols);
  const int third = (second + 1 + dice.Below(kSymbols - 1)) % kSymbols;
  return {first, second, third};
}

TumbloSlotsGameResultData Play(Call& call, const TumbloSlotsPlayBody& body) {
  const SlotsContent& slots = call.content.ball_drop.slots;
  const SlotOdds& odds = OddsFor(slots, body.cost);
  const int spin = call.Tally("spin");
  Dice dice = call.DiceFor("spin", spin);
  const int winner = spin < std::ssize(slots.first_spins) ? slots.first_spins[spin] : DrawWinner(call, odds, dice);
  return {.indexes = winner == kMiss ? LosingSymbols(dice) : std::vector{winner, winner, winner}};
}

}  // namespace

void AddSlots(Api& api) { api.Post("/slot/play", Play); }

}  // namespace tumblo::server
