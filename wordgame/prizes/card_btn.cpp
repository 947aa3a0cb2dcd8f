/*
 * Turns pointer events on a card into selecting, deselecting and playing it. OnPointerDown notes
 * the start, OnPointerDrag decides whether this is a drag and whether it reaches far enough to
 * play, and OnPointerUp acts on both answers. The selected card is shared by all cards through
 * NowSelete, so a tap on one lowers another.
 */
#include "wordgame/prizes/card_btn.h"

#include "engine/graphics/display.h"
#include "engine/scene/attributes.h"
#include "engine/scene/node.h"
#include "framework/sound/sound_manager.h"

namespace tumblo {
namespace {

constexpr float kDragPixels = 15;
constexpr float kPlayPixels = 70;
// So that the finger does not hide it.
constexpr Vec2 kAbovePointer{0, 90};
constexpr float kSelectedLift = 40;

}  // namespace

TEMPLATE_COMPONENT(CardBtn);

void CardBtn::Configure(const Attributes& attributes) { attributes.Read("offset", offset); }

void CardBtn::OnPointerDown(Vec2 point) {
  CanPlayCard = false;
  topMouserPos = Display::CanvasToPixels(point);
  topPosion = Object().Position();
}

void CardBtn::OnPointerDrag(Vec2 point) {
  const Vec2 travel = Display::CanvasToPixels(point) - topMouserPos;
  // Once set, this stays until release, so a card brought back near its start is still dragged.
  // CanPlayCard is judged anew at each move: pulling the card down again calls the play off.
  if (travel.Length() > kDragPixels) CanDropCard = true;
  CanPlayCard = travel.y > kPlayPixels;
  if (CanDropCard) Object().SetCanvasPosition(point + offset + kAbovePointer);
}

void CardBtn::OnPointerUp(Vec2 /*point*/) {
  SoundManager::inst().PlaySound("com", "clickmjpnew");
  if (std::exchange(CanDropCard, false)) {
    // The card goes back to where it was pressed before Click runs, whether it is played or not.
    Object().SetPosition(topPosion);
    if (CanPlayCard) Click(*this);
    return;
  }
  // Read before resetSelect, which clears it when this card is the selected one. On a second tap
  // TwoClick therefore comes before Click.
  const bool was_selected = select;
  if (NowSelete) NowSelete->resetSelect();
  if (was_selected) return Click(*this);
  OneClick(*this);
  select = true;
  NowSelete = this;
  Object().SetY(kSelectedLift);
}

void CardBtn::resetSelect() {
  select = false;
  TwoClick(*this);
  Object().SetY(0);
}

}  // namespace tumblo
