// The physics world. It works in metres, collects contacts during a step and delivers them after it.
#pragma once

namespace tumblo {

class Collider;

class Physics {
 public:
  // Also what one "world unit" of a speed or a force is on the canvas.
  static constexpr float kUnitsPerMetre = 100;
  static constexpr float kGravity = 9.81f;

 private:
  friend class Collider;
  friend class Engine;
  class World;

  static World& Current();
  static void Step(float seconds);
  static void Add(Collider& collider);
  static void Remove(Collider& collider);
};

}  // namespace tumblo
