// A reel: a strip of symbols that runs past its window, slows down once it knows its symbol, and glides to rest on it.
//
// Its machine steps it, so a spin goes on while its screen is hidden.
#pragma once

#include <vector>

#include "engine/graphics/image.h"
#include "engine/scene/node.h"

namespace tumblo {

struct ReelDesign {
  float HEIGHT_POSY;         // the strip's top position
  int SPEED_ConverToResult;  // at or below this, it glides to rest
  int first_symbol;
  int lowest_neighbour;
  // Among the strip's first three pictures.
  int result_picture;
  int upper_picture;
};

constexpr ReelDesign kBoardReel = {5880, 20, 0, 0, 1, 0};
constexpr ReelDesign kBigReel = {1780, 15, 33, 25, 0, 1};

class SlotColumnCtrl {
 public:
  enum class SlotColumnStatus { Ready, Moving, MovingToResult, Result, End };

  Action SlotColumnEnd;

  SlotColumnCtrl(Ref<Node> strip, const ReelDesign& design) : thisTransform(strip), design_(design) {}

  void ColumnInit(int speedGame);
  void StartSlots();
  void ResultSlot(int result);
  void Step(float seconds);

 private:
  void InitSlotSprites() const;
  void Show(int picture, int symbol) const;
  void MovingConverToResult();
  void Blur(float speed) const;
  void SlotsEnd();

  Ref<Node> thisTransform;
  ReelDesign design_;
  std::vector<Ref<Image>> SlotShowings;
  SlotColumnStatus thisStatus = SlotColumnStatus::Ready;
  int SPEED_Moving = 0;
  int SPEED_Now = 0;
  int THIS_COLUMN_RESULT = 0;
  float yPos = 0;
};

// The big machine's reels differ only in their design.
using NewSlotColumnCtrl = SlotColumnCtrl;

}  // namespace tumblo
