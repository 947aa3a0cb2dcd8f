/*
 * Moves a strip from HEIGHT_POSY down to LOWEST_POSY and jumps back, over and over, until a result
 * is known. ResultSlot only notes the symbol; the slowing down happens at the jumps inside Step,
 * and the last stretch is a glide that ends with SlotColumnEnd. ColumnInit must come first, as it
 * collects the pictures.
 */
#include "balldrop/slots/slot_column_ctrl.h"

#include <algorithm>

#include "balldrop/pools/fruit_sprite_aggregate.h"
#include "engine/core/random.h"

namespace tumblo {
namespace {

using enum SlotColumnCtrl::SlotColumnStatus;

constexpr int kLastSymbol = FruitSpriteAggregate::SLOT_END;
constexpr int SPEED_CONE_Slow = 10;
constexpr float LOWEST_POSY = 0;
constexpr float kGlideRate = 2;
// A speed of 30 runs through a whole strip in about two thirds of a second.
constexpr float kStripsPerSpeedUnit = 0.05f;
constexpr float kFullBlurSpeed = 2500;

}  // namespace

void SlotColumnCtrl::ColumnInit(int speedGame) {
  SPEED_Moving = speedGame;
  SlotShowings = thisTransform->GetAll<Image>();
  InitSlotSprites();
}

// The strip ends as it begins, so that the jump back to its top is not seen.
void SlotColumnCtrl::InitSlotSprites() const {
  const int count = static_cast<int>(SlotShowings.size());
  Show(0, design_.first_symbol);
  // Symbols count down from the last: picture 1 gets kLastSymbol, picture 2 the one before. The
  // last two pictures repeat that pair.
  for (int picture = 1; picture < count - 2; ++picture) Show(picture, kLastSymbol + 1 - picture);
  Show(count - 2, kLastSymbol);
  Show(count - 1, kLastSymbol - 1);
}

void SlotColumnCtrl::Show(int picture, int symbol) const {
  SlotShowings[picture]->SetSprite(symbol <= kLastSymbol ? FruitSpriteAggregate::Instance().GetFruitSprite(symbol)
                                                         : Sprite());
}

void SlotColumnCtrl::StartSlots() {
  // The previous spin lowered the speed and put its result into the first three pictures, so both
  // are restored.
  SPEED_Now = SPEED_Moving;
  Show(0, design_.first_symbol);
  Show(1, kLastSymbol);
  Show(2, kLastSymbol - 1);
  thisStatus = Moving;
}

void SlotColumnCtrl::ResultSlot(int result) {
  THIS_COLUMN_RESULT = result;
  thisStatus = MovingToResult;
}

void SlotColumnCtrl::Step(float seconds) {
  if (thisStatus == Ready || thisStatus == End) return;
  // A gliding reel is left out, because it has to rest at the bottom instead of jumping again.
  if (thisStatus != Result && yPos <= LOWEST_POSY) {
    yPos = design_.HEIGHT_POSY;
    if (thisStatus == MovingToResult) MovingConverToResult();
  }
  // While gliding, the speed shrinks with the distance left. Such a glide nears zero ever more
  // slowly, so Step ends it once yPos is 1 or less.
  const float speed = thisStatus == Result ? yPos * kGlideRate
                                           : static_cast<float>(SPEED_Now) * kStripsPerSpeedUnit * design_.HEIGHT_POSY;
  yPos = std::max(yPos - speed * seconds, LOWEST_POSY);
  thisTransform->SetPosition({0, yPos});
  Blur(speed);
  if (thisStatus == Result && yPos <= 1) SlotsEnd();
}

void SlotColumnCtrl::MovingConverToResult() {
  // Loses 10 at each jump. With a threshold of 20, a reel that starts at 30 glides after one jump,
  // and one that starts at 50 after three.
  SPEED_Now -= SPEED_CONE_Slow;
  if (SPEED_Now > design_.SPEED_ConverToResult) return;
  thisStatus = Result;
  const auto draw = [this] { return Random::Range(design_.lowest_neighbour, kLastSymbol); };
  const int upper = draw();
  int lower = draw();
  // Drawn again just once, which makes a repeated symbol rarer but still possible.
  if (lower == upper || lower == THIS_COLUMN_RESULT) lower = draw();
  // The strip has just jumped to its top, so these three pictures change a whole strip away from
  // where it will rest.
  Show(design_.result_picture, THIS_COLUMN_RESULT);
  Show(design_.upper_picture, upper);
  Show(2, lower);
}

void SlotColumnCtrl::Blur(float speed) const {
  // At a speed of 1250 the blur is 0.5, giving an opacity of 0.825 and pictures 0.94 wide and 1.4
  // high.
  const float blur = std::min(speed / kFullBlurSpeed, 1.0f);
  thisTransform->SetOpacity(1 - 0.35f * blur);
  for (const Ref<Image>& picture : SlotShowings) picture->Object().SetScale({1 - 0.12f * blur, 1 + 0.8f * blur});
}

void SlotColumnCtrl::SlotsEnd() {
  thisStatus = End;
  SlotColumnEnd();
}

}  // namespace tumblo
