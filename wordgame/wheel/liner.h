// One stretch of the line that a swipe draws over the wheel.
#pragma once

#include "engine/core/geometry.h"
#include "framework/resources/base_loader.h"

namespace tumblo {

class Liner : public PooledItem {
 public:
  // From the pool.
  static Ref<Liner> Take();
  // It starts at that point, and has no length yet.
  void InitLiner(Ref<Node> parent, Vec2 posion);
  void Remove();

  // From now on its end moves as the pointer does.
  void StratDraw();
  void StopDraw();
  void ConnectTwoPoints(Vec2 endPos);

 private:
  void Linering();

  Vec2 thisPosition;
  Vec2 mouseDownPos;
};

}  // namespace tumblo
