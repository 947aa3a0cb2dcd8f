/*
 * Fills colliders and bodies from their template and enters each collider into the physics world
 * when it wakes; its destructor takes it out again. The simulation works from the fields that are
 * set here.
 */
#include "engine/physics/body.h"

#include "engine/physics/physics.h"
#include "engine/scene/attributes.h"
#include "engine/scene/node.h"

namespace tumblo {

TEMPLATE_COMPONENT(CircleCollider);
TEMPLATE_COMPONENT(BoxCollider);
TEMPLATE_COMPONENT(Body);

Collider::~Collider() { Physics::Remove(*this); }

void Collider::Configure(const Attributes& attributes) {
  attributes.Read("offset", offset_);
  attributes.Read("friction", friction_);
  attributes.Read("bounce", bounce_);
  attributes.Read("trigger", trigger_);
}

void Collider::OnAwake() {
  // Looked up first, because Physics::Add() makes a moving body only if it finds one here.
  body_ = Object().Get<Body>();
  Physics::Add(*this);
}

void CircleCollider::Configure(const Attributes& attributes) {
  Collider::Configure(attributes);
  // Half the width unless given: an object 80 wide gets 40. A radius of 0 would mark the collider
  // as a box.
  radius_ = attributes.Get("radius", Object().Size().x / 2);
  if (radius_ <= 0) attributes.Fail("needs a radius");
}

void BoxCollider::Configure(const Attributes& attributes) {
  Collider::Configure(attributes);
  attributes.Read("size", box_size_);
}

void Body::SetVelocity(Vec2 velocity) {
  velocity_ = velocity;
  velocity_set_ = true;
}

void Body::Configure(const Attributes& attributes) {
  attributes.Read("mass", mass_);
  attributes.Read("gravity", gravity_scale_);
  attributes.Read("drag", drag_);
  attributes.Read("spin-drag", spin_drag_);
  attributes.Read("spins", spins_);
  if (mass_ <= 0) attributes.FailOn("mass", "has to be above 0");
}

}  // namespace tumblo
