// The two slot machines: the small one on the board, with its lamps, and the big one on its own screen. Only one of
// them spins at a time; a spin that is asked for meanwhile is ignored.
#pragma once

#include "balldrop/slots/slot_machine.h"

namespace tumblo {

class SlotsGameCtrl : public Component {
 public:
  // The winning symbol or kNoSlotWin, and the spin's `showMoreSlot`.
  Callback<int, bool> SlotsEnd;
  Callback<int, bool> MoreSlotsEnd;
  // The winning symbol, as the server names it: SlotMachine::won.
  Callback<int> SlotsWon;
  Callback<int> MoreSlotsWon;

  void InitSlotGame();
  void MoreInitSlotGame();
  // With `rewardData` those are the symbols, and the server is not asked.
  void StartSlotGame(bool showMoreSlot, SpinType slotType, const SlotMachine::Symbols& rewardData = {});
  void MoreStartSlotGame(bool showMoreSlot, SpinType slotType, const SlotMachine::Symbols& rewardData = {});
  // Shows or hides the board's machine, but not during a spin.
  void SetEnable(bool enable);

 private:
  void OnUpdate() override;
  void OnDestroy() override;
  void OnBoardSpinEnd(int result);
  void SetLamp(bool blinking);

  SlotMachine board_machine_;
  SlotMachine big_machine_;
  Ref<Node> cabinet_;
  Ref<Node> effectParent;
  Ref<Node> lampTrans;
  bool SHOW_MoreSlot = false;
  bool LAMPEnable = false;
  int SHINE_SPACING_Now = 0;
};

}  // namespace tumblo
