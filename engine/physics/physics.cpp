/*
 * Runs Box2D for the colliders, in metres where the canvas has its own units. A step first carries
 * moves, velocities and forces from the objects into the simulation, lets it run, then copies the
 * results back to the objects that have a body. Contacts are only noted while Box2D is at work,
 * because its world is locked during its callbacks. The components of both objects hear of them at
 * the end of the step.
 */
#include "engine/physics/physics.h"

#include <box2d/box2d.h>

#include "engine/physics/body.h"
#include "engine/scene/node.h"

namespace tumblo {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kSmallestExtent = 1;  // a shape scaled to nothing would trip Box2D's assertions

b2Vec2 ToMetres(Vec2 units) { return {units.x / Physics::kUnitsPerMetre, units.y / Physics::kUnitsPerMetre}; }
Vec2 ToUnits(b2Vec2 metres) { return Vec2{metres.x, metres.y} * Physics::kUnitsPerMetre; }

Collider* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

}  // namespace

class Physics::World final : private b2ContactListener {
 public:
  World() {
    world_.SetContactListener(this);
    // A body at rest has to go on reporting its contacts.
    world_.SetAllowSleeping(false);
  }

  void Add(Collider& collider) {
    const Body* body = collider.body_.Get();
    b2BodyDef definition;
    // Stays out of the simulation until Prepare() finds the collider in play and has given it its
    // place and size. Without a Body the type remains Box2D's default, which is static.
    definition.enabled = false;
    if (body) {
      definition.type = b2_dynamicBody;
      definition.gravityScale = body->gravity_scale_;
      definition.linearDamping = body->drag_;
      definition.angularDamping = body->spin_drag_;
      definition.fixedRotation = !body->spins_;
    }
    collider.simulated_ = world_.CreateBody(&definition);

    // Follow() gives the shape its real size.
    b2CircleShape circle;
    b2PolygonShape box;
    box.SetAsBox(1, 1);
    b2FixtureDef fixture;
    fixture.shape = collider.radius_ > 0 ? static_cast<b2Shape*>(&circle) : &box;
    fixture.friction = collider.friction_;
    fixture.restitution = collider.bounce_;
    fixture.isSensor = collider.trigger_;
    // The way back from a contact to its collider, for ColliderOf(). Both this and colliders_ hold
    // bare pointers, so a collider has to keep its address until Remove().
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    collider.simulated_->CreateFixture(&fixture);
    colliders_.push_back(&collider);
  }

  void Remove(Collider& collider) {
    world_.DestroyBody(std::exchange(collider.simulated_, nullptr));
    std::erase(colliders_, &collider);
  }

  void Step(float seconds) {
    if (colliders_.empty()) return;
    for (Collider* collider : colliders_) Prepare(*collider);
    begun_.clear();
    world_.Step(seconds, kVelocityIterations, kPositionIterations);
    for (Collider* collider : colliders_) {
      if (collider->body_ && collider->simulated_->IsEnabled()) MoveObject(*collider);
    }
    for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
      // A contact that began in this step has its Enter already; its first Stay comes one step
      // later.
      if (contact->IsTouching() && std::ranges::count(begun_, contact) == 0) Collect(*contact, Phase::Stay);
    }
    // Comes last, since a handler may add colliders, which would upset the loops over colliders_
    // above.
    Deliver();
  }

 private:
  enum class Phase { Enter, Stay, Exit };

  struct Event {
    Ref<Collider> first;
    Ref<Collider> second;
    Phase phase;
  };

  static bool InPlay(const Collider& collider) { return collider.IsLive() && !collider.Object().IsParked(); }

  void Prepare(Collider& collider) {
    b2Body& simulated = *collider.simulated_;
    Body* body = collider.body_.Get();
    // Disabling ends the contacts, which collects an Exit for each that was touching. An object
    // that was hidden and shown again between two steps thus gets an Exit, and an Enter if it
    // still touches, instead of a Stay.
    if (std::exchange(collider.interrupted_, false)) {
      simulated.SetEnabled(false);
      simulated.SetLinearVelocity({0, 0});
      simulated.SetAngularVelocity(0);
      // A velocity that code has set since the last step outlives the interruption; one left over
      // from the simulation does not.
      if (body && !body->velocity_set_) body->velocity_ = {};
      if (body) body->force_ = {};
    }
    if (!InPlay(collider)) return;

    if (collider.placed_version_ != collider.Object().PlacementVersion()) Follow(collider);
    if (!simulated.IsEnabled()) simulated.SetEnabled(true);
    if (!body) return;
    if (std::exchange(body->velocity_set_, false)) simulated.SetLinearVelocity(ToMetres(body->velocity_));
    // Taken once, so a push that is to last has to be added again for each step.
    const Vec2 force = std::exchange(body->force_, {});
    simulated.ApplyForceToCenter({force.x, force.y}, true);
  }

  // The shape is changed in place: a new fixture would end its contacts and begin them again.
  static void Follow(Collider& collider) {
    const Node& node = collider.Object();
    const Transform& place = node.ToCanvas();
    const Vec2 scale = place.Scale();
    b2Shape& shape = *collider.simulated_->GetFixtureList()->GetShape();
    if (collider.radius_ > 0) {
      // A circle cannot be stretched, so the larger scale counts: radius 40 at scale (2, 1)
      // becomes 80 units, or 0.8 metres.
      shape.m_radius = std::max(collider.radius_ * std::max(scale.x, scale.y), kSmallestExtent) / kUnitsPerMetre;
      static_cast<b2CircleShape&>(shape).m_p = ToMetres(collider.offset_ * scale);
    } else {
      // A size of its own lies centred on the object's origin: (80, 40) reaches from -40 to 40 and
      // from -20 to 20.
      const Rect box =
          collider.box_size_ == Vec2() ? node.LocalRect() : Rect{-collider.box_size_ / 2, collider.box_size_};
      const Vec2 size = box.size * scale;
      const b2Vec2 half = ToMetres(Vec2{std::max(size.x, kSmallestExtent), std::max(size.y, kSmallestExtent)} / 2);
      static_cast<b2PolygonShape&>(shape).SetAsBox(half.x, half.y, ToMetres((box.Centre() + collider.offset_) * scale),
                                                   0);
    }
    if (collider.body_) {
      // At density 1 the mass equals the area, which gives the density that the wanted mass needs.
      // A box of 2 by 1 metres with mass 4 first yields 2, then density 4 / 2 = 2 and so mass 4,
      // with the inertia to match.
      b2MassData mass;
      shape.ComputeMass(&mass, 1);
      shape.ComputeMass(&mass, collider.body_->mass_ / mass.mass);
      collider.simulated_->SetMassData(&mass);
    }
    // After the change of shape, because this call also refreshes the bounds by which Box2D finds
    // pairs that may touch.
    collider.simulated_->SetTransform(ToMetres(place.origin), place.Degrees() * kRadiansPerDegree);
    collider.placed_version_ = node.PlacementVersion();
  }

  static void MoveObject(Collider& collider) {
    Node& node = collider.Object();
    const b2Body& simulated = *collider.simulated_;
    node.SetCanvasPosition(ToUnits(simulated.GetPosition()));
    if (collider.body_->spins_) {
      // The simulation knows angles on the canvas, the node one relative to its parent: 50 degrees
      // under a parent at 20 become 30.
      node.SetRotation(simulated.GetAngle() / kRadiansPerDegree - node.Parent()->ToCanvas().Degrees());
    }
    collider.body_->velocity_ = ToUnits(simulated.GetLinearVelocity());
    // Marks the move as the simulation's own. Otherwise the next Prepare() would take it for one
    // made by code and call Follow().
    collider.placed_version_ = node.PlacementVersion();
  }

  void BeginContact(b2Contact* contact) override {
    begun_.push_back(contact);
    Collect(*contact, Phase::Enter);
  }

  void EndContact(b2Contact* contact) override { Collect(*contact, Phase::Exit); }

  void Collect(b2Contact& contact, Phase phase) {
    events_.push_back({ColliderOf(contact.GetFixtureA()), ColliderOf(contact.GetFixtureB()), phase});
  }

  void Deliver() {
    for (std::size_t i = 0; i < events_.size(); ++i) {
      // A copy, reached by index, because an event that is appended during a handler may move the
      // whole list.
      const auto [first, second, phase] = events_[i];
      // An earlier contact of this step may have put one of the two out of play.
      if (!first || !second) continue;
      // Prepare() has cleared the flag, so here it means hidden or parked since then. An Exit is
      // told even so.
      if (phase != Phase::Exit && (first->interrupted_ || second->interrupted_)) continue;
      const Handler handler = HandlerFor(phase, first->trigger_ || second->trigger_);
      // Their memory stays to the end of the frame, so the second is told even if the first destroys itself.
      Node& one = first->Object();
      Node& other = second->Object();
      Tell(one, handler, other);
      Tell(other, handler, one);
    }
    events_.clear();
  }

  using Handler = void (Component::*)(Node&);

  static Handler HandlerFor(Phase phase, bool trigger) {
    switch (phase) {
      case Phase::Enter:
        return trigger ? &Component::OnTriggerEnter : &Component::OnContactEnter;
      case Phase::Stay:
        return trigger ? &Component::OnTriggerStay : &Component::OnContactStay;
      default:
        return trigger ? &Component::OnTriggerExit : &Component::OnContactExit;
    }
  }

  static void Tell(Node& node, Handler handler, Node& other) {
    // The size is asked for anew each round, as a handler may add components; IsLive() likewise
    // catches one that an earlier handler switched off.
    for (std::size_t i = 0; i < node.Components().size(); ++i) {
      Component& component = *node.Components()[i];
      if (component.IsLive()) Guard(node.Name(), [&] { (component.*handler)(other); });
    }
  }

  // Down is negative y. On the canvas this comes to 981 units a second, each second.
  b2World world_{{0, -kGravity}};
  std::vector<Collider*> colliders_;
  std::vector<Event> events_;
  std::vector<b2Contact*> begun_;
};

Physics::World& Physics::Current() {
  static World world;
  return world;
}

void Physics::Step(float seconds) { Current().Step(seconds); }

void Physics::Add(Collider& collider) { Current().Add(collider); }

void Physics::Remove(Collider& collider) {
  // A collider that is destroyed before it wakes was never added.
  if (collider.simulated_) Current().Remove(collider);
}

}  // namespace tumblo
