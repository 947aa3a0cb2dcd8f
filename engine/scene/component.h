// Behaviour attached to a scene object, and the notifications that it can take.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"

namespace tumblo {

class Attributes;
class Node;
class RunningRoutine;

class Component : public Tracked {
 public:
  // The object that it is on.
  Node& Object() const { return *object_; }

  // A disabled component takes no start, frame, step or contact notifications, and is neither drawn nor hit.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  // Enabled, on an object that is active with all its ancestors.
  bool IsLive() const { return live_; }

  // Takes it off its object at the end of the frame.
  void Destroy();

  // Timed calls by name. Each arming adds a call; cancelling drops all of that name.
  void Invoke(std::string_view name, float delay, Action action);
  void InvokeRepeating(std::string_view name, float delay, float interval, Action action);
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;

 protected:
  // Reads what the template says. The whole copy exists by then, but nothing of it is awake.
  virtual void Configure(const Attributes&) {}
  // Once, when the whole copy or scene is configured, whether the object is active or not.
  virtual void OnAwake() {}
  // Whenever IsLive() changes.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Its object has come under a holder.
  virtual void OnPark() {}
  // Once, before the first frame in which it is live.
  virtual void OnStart() {}
  virtual void OnUpdate() { takes_updates_ = false; }
  virtual void OnPhysicsStep() { takes_steps_ = false; }
  // After the frame's tweens, for whatever arranges objects.
  virtual void OnLayout() { takes_layout_ = false; }
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
  // Every object that is going with it can still be reached.
  virtual void OnDestroy() {}

  // Solid colliders that touch, and colliders inside a trigger. Both objects are told, after the physics step.
  virtual void OnContactEnter(Node& /*other*/) {}
  virtual void OnContactStay(Node& /*other*/) {}
  virtual void OnContactExit(Node& /*other*/) {}
  virtual void OnTriggerEnter(Node& /*other*/) {}
  virtual void OnTriggerStay(Node& /*other*/) {}
  virtual void OnTriggerExit(Node& /*other*/) {}

 private:
  friend class Node;
  friend class Physics;
  friend class Scene;
  friend class Template;

  struct TimedCall {
    std::string name;
    Ref<RunningRoutine> routine;
  };

  void Wake();
  void RefreshLive();
  void NotifyDestroy();

  Node* object_ = nullptr;
  std::vector<TimedCall> timed_calls_;
  bool enabled_ = true;
  bool live_ = false;
  bool awake_ = false;
  bool start_queued_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  // The base handlers clear these, so a component that overrides none costs nothing per frame.
  bool takes_updates_ = true;
  bool takes_steps_ = true;
  bool takes_layout_ = true;
};

using ComponentFactory = std::unique_ptr<Component> (*)();
bool RegisterComponent(std::string_view name, ComponentFactory factory);

}  // namespace tumblo

// Makes a component available to templates under its class name. It stands in the class's source file.
#define TEMPLATE_COMPONENT(Class)                                               \
  [[maybe_unused]] const bool kRegistered##Class = ::tumblo::RegisterComponent( \
      #Class, []() -> std::unique_ptr<::tumblo::Component> { return std::make_unique<Class>(); })
