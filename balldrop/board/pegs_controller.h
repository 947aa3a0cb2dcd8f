// The field of pegs: its layout, its refills, and the changes that rewards and props make to it.
//
// Its children are the anchors of the 49 positions. A position either holds one peg or is listed as empty.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "balldrop/board/peg.h"
#include "engine/motion/routine.h"

namespace tumblo {

class PegsController : public Component {
 public:
  // Lays the rows out between those margins of the canvas, and fills them over the next frames.
  void InitConfig(int topLength, int bottmLength);

  // Three or four new pegs.
  void RandomRangeCreate();
  // Cash pegs take empty positions first, then those of stones, then those of gold pegs.
  void AddCoinPegs(int addNumber);
  void StoneConverToGold();
  // Every position gets a cash peg.
  void PegsAddConverToCashs();
  // Gold or cash in place of every stone and every gap.
  void FulFill();
  // Every peg pays and goes; two seconds later the board is whole again.
  void BigBomb();
  void ReplaceSkin();

  // Oldest first.
  const std::deque<Ref<Peg>>& Pegs(Peg_Type type) { return pegsInShowing[type]; }

 private:
  void AdaptiveScreenHeight(int top, int bottom);
  void GetStonesPegsPos();
  Routine AsyncCreateAllPegs(int positions_a_frame);
  void RefillOldestGaps(int count);
  void PegCreate(int pegIndex, bool showCreateRing);
  void CreatePrefab(Peg_Type pegType, int pegIndex);
  void Remove(Peg& peg);
  void RemoveAll(Peg_Type type);
  // Both return how many are still to be made.
  int FillGapsWithCash(int count);
  int ConverType(Peg_Type oldType, Peg_Type newType, int count);
  void ConverOnePeg(Peg& oldPeg, Peg_Type newType);
  void OnPegDestroy(Peg& peg);
  void CheckEmptyPercent();

  std::vector<Ref<Node>> pegParents;
  int PEGCounts = 0;
  int EMPTY_TO_THIS_CREATE = 0;  // the gaps that may stand after a break
  std::vector<int> canBeStonesPos;
  std::vector<int> STONES_Pos;  // these get a stone when they are next filled
  std::deque<int> emptyPoss;    // in the order in which they became empty
  std::map<Peg_Type, std::deque<Ref<Peg>>> pegsInShowing;
};

}  // namespace tumblo
