/*
 * Carries a spin through the shared TumbloConfig::SLOT_Status: Moving while symbols are awaited,
 * Resulting once they are taken, Ready when the last reel stops. Symbols come from the caller, the
 * server, or a local draw if the request fails, and all of them pass through ResultSlotGame. Spin
 * does not check the status, so its callers must.
 */
#include "balldrop/slots/slot_machine.h"

#include "balldrop/slots/slot_prizes.h"
#include "engine/core/random.h"
#include "framework/timing/game_util.h"

namespace tumblo {
namespace {

constexpr int SLOT_COLUMNS = 3;
constexpr int COLUMN_BASE_SPEED = 30;
constexpr int COLUMN_SPEED_Spacing = 10;
constexpr int kLastSymbol = FruitSpriteAggregate::SLOT_END;

int RandomDifferentValue(int other) {
  int value = Random::Range(0, kLastSymbol);
  // An equal value is shifted by at most 30, and one past the end has kLastSymbol taken off. The
  // result differs from the other value as long as kLastSymbol is above 30.
  if (value == other) value += Random::Range(1, 30);
  return value <= kLastSymbol ? value : value - kLastSymbol;
}

}  // namespace

std::string_view SlotMachine::GetSlotGameType(SpinType type) {
  return type == SpinType::Video ? "ads" : type == SpinType::Prop ? "props" : "";
}

SlotMachine::Symbols SlotMachine::SetClientDefultResult() {
  const int first = Random::Range(0, kLastSymbol);
  const int second = Random::Range(0, 3) == 0 ? first : RandomDifferentValue(first);
  // The third differs from the second, which alone rules out three equal symbols, even when the
  // first two match.
  return {first, second, RandomDifferentValue(second)};
}

// Meant to be called once, since it appends its reels. They start at speeds 30, 40 and 50, so
// those on the right take longer to slow down.
void SlotMachine::Init(const Node& reels, const ReelDesign& design, float stagger) {
  stagger_ = stagger;
  for (int i = 0; i < SLOT_COLUMNS; ++i) {
    SlotColumnCtrl& reel = SlotColumns.emplace_back(reels.ChildAt(i)->Child("strip"), design);
    reel.ColumnInit(COLUMN_BASE_SPEED + i * COLUMN_SPEED_Spacing);
    reel.SlotColumnEnd = {this, &SlotMachine::ComulnEnd};
  }
}

void SlotMachine::Spin(SpinType type, const Symbols& symbols) {
  COLUMN_END_COUNT_Now = 0;
  for (SlotColumnCtrl& reel : SlotColumns) reel.StartSlots();
  // Must be set before symbols are handed over, because ResultSlotGame turns them away in any
  // other state.
  TumbloConfig::SLOT_Status = SlotStatus::Moving;
  if (symbols.empty()) {
    GetServerSlotsResult(type);
  } else {
    ResultSlotGame(symbols);
  }
}

void SlotMachine::GetServerSlotsResult(SpinType slotType) {
  const GameGoldState cost{.number = slotType == SpinType::Gate ? 0 : 1,
                           .unit = std::string(GetSlotGameType(slotType))};
  // At least three indexes are required, because ResultSlotGame reads the first three.
  Request<TumbloSlotsGameResultData>("/slot/play", TumbloSlotsPlayBody{.cost = cost})
      .Needs([](const TumbloSlotsGameResultData& data) { return data.indexes.size() >= SLOT_COLUMNS; })
      .Send({this, &SlotMachine::OnServerSlotsResult});
}

void SlotMachine::OnServerSlotsResult(const Outcome<TumbloSlotsGameResultData>& outcome) {
  if (!outcome.Ok()) {
    ResultSlotGame(SetClientDefultResult());
    return;
  }
  answered(outcome.data.indexes);
  // ResultSlotGame runs first, since it is what sets SLOTS_ResultIndex for this spin.
  if (ResultSlotGame(outcome.data.indexes) && SLOTS_ResultIndex != kNoSlotWin) won(SLOTS_ResultIndex);
}

bool SlotMachine::ResultSlotGame(const Symbols& symbols) {
  // Only the spin that is under way takes symbols; one that arrives for any other has nobody to pay.
  if (TumbloConfig::SLOT_Status != SlotStatus::Moving) return false;
  // From here a second set of symbols for the same spin is turned away.
  TumbloConfig::SLOT_Status = SlotStatus::Resulting;
  // The delayed steps hold their own copy of the symbols, as the caller's may be gone by then.
  GameUtil::DelayLoop(SLOT_COLUMNS, stagger_,
                      {this, [this, symbols](int i) { SlotColumns[i].ResultSlot(symbols[i]); }});
  // Symbols 4, 4, 4 give 4, while 4, 4, 7 give kNoSlotWin.
  SLOTS_ResultIndex = symbols[0] == symbols[1] && symbols[1] == symbols[2] ? symbols[0] : kNoSlotWin;
  decided(SLOTS_ResultIndex);
  return true;
}

void SlotMachine::Step(float seconds) {
  for (SlotColumnCtrl& reel : SlotColumns) reel.Step(seconds);
}

void SlotMachine::ComulnEnd() {
  if (++COLUMN_END_COUNT_Now < SLOT_COLUMNS) return;
  // Set before ended is called, so that its receiver can already start the next spin.
  TumbloConfig::SLOT_Status = SlotStatus::Ready;
  ended(SLOTS_ResultIndex);
}

}  // namespace tumblo
