// A card in a hand. A tap selects it and a second one plays it; so does dragging it upwards and letting go.
#pragma once

#include "engine/ui/pointer_area.h"

namespace tumblo {

class CardBtn : public PointerHandler {
 public:
  Callback<CardBtn&> Click;     // played
  Callback<CardBtn&> OneClick;  // selected
  Callback<CardBtn&> TwoClick;  // no longer selected

  void OnPointerDown(Vec2 point) override;
  void OnPointerDrag(Vec2 point) override;
  void OnPointerUp(Vec2 point) override;

 private:
  void Configure(const Attributes& attributes) override;
  void resetSelect();

  // One card of all is selected at a time.
  static inline Ref<CardBtn> NowSelete;

  Vec2 offset;  // from the pointer, while it is dragged
  Vec2 topPosion;
  Vec2 topMouserPos;  // in pixels
  bool select = false;
  bool CanDropCard = false;  // it is being dragged
  bool CanPlayCard = false;
};

}  // namespace tumblo
