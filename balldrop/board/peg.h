// One peg: what a hit on it pays, and when it breaks.
#pragma once

#include "engine/graphics/image.h"
#include "engine/motion/animation.h"
#include "engine/scene/node.h"

namespace tumblo {

// The value is also the number of hits that a new peg takes.
enum class Peg_Type { Stone = -1, Dollor = 1, Gold = 4 };

class Peg : public Component {
 public:
  Callback<Peg&> broken;

  void InitPeg(Peg_Type type, int index);
  // Pays all that is left in it.
  void BigBomb();
  void RecycleSelf() const;
  void ReplaceSkin();

  Peg_Type GetPegType() const { return pegType; }
  int GetPegIndex() const { return pegIndex; }

 private:
  void OnAwake() override;
  void OnContactEnter(Node& other) override;
  void OnBallCollosion();
  void PegGoldCollosion();
  void PegDollorCollosion();
  void PayTokens(int hits);

  int pegIndex = 0;
  Peg_Type pegType = Peg_Type::Stone;
  int CollisionDestory = 0;  // hits left
  Ref<Image> pegImage;
  Ref<Animation> flinch_;
  int SKIN_Index = 0;
};

}  // namespace tumblo
