// Three reels, and one spin of them from the request to the result.
#pragma once

#include <string_view>
#include <vector>

#include "balldrop/slots/slot_column_ctrl.h"
#include "balldrop/slots/spin_type.h"
#include "online/http/request.h"
#include "protocol/ball_drop.h"

namespace tumblo {

class SlotMachine : public Tracked {
 public:
  using Symbols = std::vector<int>;

  // The server has named the symbols.
  Callback<const Symbols&> answered;
  // With the winning symbol or kNoSlotWin: when it is known, and when the last reel has stopped.
  Callback<int> decided;
  Callback<int> ended;
  // With the winning symbol, in the frame in which the server names it: a win is decided then, though the reels stop
  // on it later. Symbols that a spin replays after a theme switch have been heard already, and a result made here
  // never wins.
  Callback<int> won;

  static std::string_view GetSlotGameType(SpinType type);
  // What a spin shows when the server does not answer: never three of a kind.
  static Symbols SetClientDefultResult();

  // The reels are the strips "strip" below the children of `reels`. They learn their symbols `stagger` seconds apart.
  void Init(const Node& reels, const ReelDesign& design, float stagger);
  // Without symbols it asks the server for them.
  void Spin(SpinType type, const Symbols& symbols);
  void Step(float seconds);
  // Drops the answer and the reel stops still to come. Its component calls this as it goes, since the machine's memory
  // stays to the end of that frame.
  void Stop() { EndLife(); }

 private:
  void GetServerSlotsResult(SpinType slotType);
  void OnServerSlotsResult(const Outcome<TumbloSlotsGameResultData>& outcome);
  // Whether the spin took them.
  bool ResultSlotGame(const Symbols& symbols);
  void ComulnEnd();

  std::vector<SlotColumnCtrl> SlotColumns;
  float stagger_ = 0;
  int COLUMN_END_COUNT_Now = 0;
  int SLOTS_ResultIndex = 0;
};

}  // namespace tumblo
