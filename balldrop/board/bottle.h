// One bucket: it shows a reward, and tells when a ball has won it.
#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/motion/animation.h"
#include "engine/scene/node.h"
#include "protocol/ball_drop.h"

namespace tumblo {

class Bottle : public Component {
 public:
  Callback<int, BottleRewardData> BallInBottle;

  void Init(int thisIndex);
  // A reward without a type leaves it empty.
  void SetBottleRewardData(const BottleRewardData& reward);
  const BottleRewardData& GetShowingRewardData() const { return bottlRewardData; }
  bool IsEmpty() const { return bottlRewardData.type.IsEmpty(); }

 private:
  void OnTriggerEnter(Node& other) override;
  void ShowEffect();
  void ShowParticles(bool shown);
  void ShowPicture();
  void Arrange();

  int BOTTLE_INDEX = 0;
  BottleRewardData bottlRewardData;
  Ref<Image> rewardIcon;
  Ref<Text> rewardNumber;
  Ref<Animation> gulp_;
  Ref<Node> effectParent;
  Ref<Node> particleEffect;
  Ref<Node> particleStarRings;
};

}  // namespace tumblo
