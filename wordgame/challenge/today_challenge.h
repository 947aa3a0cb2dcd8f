// Today's panel of the challenge screen: the date, and a bar that fills to the stars earned.
#pragma once

#include <array>

#include "engine/graphics/image.h"
#include "engine/scene/node.h"

namespace tumblo {

class TodayChallenge : public Tracked {
 public:
  static constexpr int MAXSTARS = 3;

  void InitPrefab(Ref<Node> root);
  void InitData(int month, int day);
  void SetTodayProcess(int star, bool doAnimation);
  void SetVisible(bool visible) { _this->SetActive(visible); }

 private:
  void SetStarStateNoAnimation(int star);
  void FillAmountAdd();
  void DoScaleAnimation(int starIndex);
  void DoTodayGreatAnimation();

  Ref<Node> _this;
  Ref<Image> todayprocess;
  std::array<Ref<Node>, MAXSTARS> stars;
  Ref<Node> todaypass;
  int target_stars_ = 0;
};

}  // namespace tumblo
