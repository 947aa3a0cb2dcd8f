// The player's cash beside the cash-out offer, as the profile and the balance screen show it.
#pragma once

#include <array>

#include "engine/graphics/text.h"
#include "engine/scene/node.h"
#include "protocol/redeem.h"

namespace tumblo {

class CashBalance : public Tracked {
 public:
  // Where the dollar sign stands before an amount of 0, and of up to 3, 4, 5 and more digits.
  using UnitPlaces = std::array<float, 5>;

  // Binds "unit", "mediamond" and "Proportion" in the group, and follows the cash from now on. While there is too
  // little of it, `tip` is red and `mask` covers the cash-out button.
  void Bind(Ref<Node> group, Ref<Text> tip, Ref<Node> mask, const UnitPlaces& places);
  void SetProportion(const paypalData& offer);

 private:
  void SetCash(int cash);

  Ref<Node> group_;
  Ref<Text> tip_;
  Ref<Node> mask_;
  UnitPlaces unit_places_{};
  int paypalAmount = 0;
};

}  // namespace tumblo
