// Colliders and rigid bodies. A collider alone stands where its object stands; with a Body beside it, it falls and
// bounces and takes its object along.
//
// Both follow an object that code moves, and leave the simulation while it is hidden or parked. A body comes back
// at rest.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

class b2Body;

namespace tumblo {

class Collider : public Component {
 public:
  ~Collider() override;

  bool IsTrigger() const { return trigger_; }

 protected:
  void Configure(const Attributes& attributes) override;
  void OnAwake() override;
  void OnDisable() override { interrupted_ = true; }
  void OnPark() override { interrupted_ = true; }

  float radius_ = 0;  // of a circle; a box has 0
  Vec2 box_size_;     // (0, 0) stands for the object's size

 private:
  friend class Body;
  friend class Physics;

  Vec2 offset_;
  float friction_ = 0.2f;
  float bounce_ = 0;
  bool trigger_ = false;

  b2Body* simulated_ = nullptr;
  Ref<class Body> body_;
  bool interrupted_ = false;  // it has been out of play since the last step, however briefly
  std::uint32_t placed_version_ = 0;
};

class CircleCollider : public Collider {
  void Configure(const Attributes& attributes) override;
};

class BoxCollider : public Collider {
  void Configure(const Attributes& attributes) override;
};

class Body : public Component {
 public:
  // Newtons, for the next step.
  void AddForce(Vec2 force) { force_ += force; }
  // Canvas units a second.
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity);

 private:
  friend class Physics;

  void Configure(const Attributes& attributes) override;

  float mass_ = 1;
  float gravity_scale_ = 1;
  float drag_ = 0;
  float spin_drag_ = 0.05f;
  bool spins_ = true;

  Vec2 force_;
  Vec2 velocity_;
  bool velocity_set_ = false;
};

}  // namespace tumblo
