// The pick of one covered gift, which a video after a level earns.
#pragma once

#include <string_view>
#include <vector>

#include "engine/motion/routine.h"
#include "engine/scene/node.h"
#include "protocol/levels.h"

namespace tumblo {

// One tile.
class DoubleGiftUI {
 public:
  explicit DoubleGiftUI(Ref<Node> tile) : tile_(tile) {}

  Ref<Node> Tile() const { return tile_; }
  const MapAdditionalReward& Reward() const { return additionalReward; }

  void SetGiftGolds(const MapAdditionalReward& reward);
  // Covers it.
  void ShowSelect() const;
  void SetSelectEnable(bool enabled) const;
  // Turns it over; `call` runs as its face appears.
  void ShowGift(Action call = {}) const;

 private:
  void SetCovered(bool covered) const;

  Ref<Node> tile_;
  MapAdditionalReward additionalReward;
};

class DoubleSelectGift : public Tracked {
 public:
  // With the level's reward plus the gift, tokens and cents, as the tile is tapped: the tap decides what the video
  // pays, and the turning of the tiles only shows it.
  Callback<int, int> OnPicked;
  // Once every tile has been turned.
  Action OnClose;

  void InitPrefab(Ref<Node> panel);
  void SetHasGetReward(int gold, int cash, std::string_view text);
  // A tile for which there is no gift is hidden.
  void SetGiftsReward(const std::vector<MapAdditionalReward>& rewards);
  void ShowSelectUI();

 private:
  Routine ShowTipSelect();
  Routine SelectGift(const DoubleGiftUI* picked);
  void SetAllSelectEnable(bool enabled);
  void AddGift(const MapAdditionalReward& gift);
  void SetEarnText();
  void ShowTotal(bool shown);

  Ref<Node> panel_;
  Ref<Node> TipSelect;
  std::vector<DoubleGiftUI> gifts;
  int hasGetGold = 0;
  int hasGetCash = 0;
};

}  // namespace tumblo
