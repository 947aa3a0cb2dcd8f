/*
 * Turns a component's flags into notifications. SetEnabled, Wake and NotifyDestroy each set a flag
 * and then call RefreshLive, which compares the new answer with the stored one, so that OnEnable
 * and OnDisable follow changes only. Timed calls are routines started on the component and kept
 * beside their names.
 */
#include "engine/scene/component.h"

#include "engine/core/clock.h"
#include "engine/motion/routine.h"
#include "engine/scene/scene.h"

namespace tumblo {
namespace {

Routine CallOnce(float delay, Action action) {
  co_await Seconds(delay);
  action();
}

// Each call is timed from the first, so that the rounding to frames does not add up.
Routine CallRepeatedly(float delay, float interval, Action action) {
  // With a delay of 1 and an interval of 0.5, calls fall due at 1, 1.5 and 2; one that runs 0.02
  // late shortens the next wait to 0.48.
  for (double due = Time::Now() + delay;; due += interval) {
    co_await Seconds(static_cast<float>(due - Time::Now()));
    Guard("timed call", action);
  }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshLive();
}

void Component::Destroy() { Scene::QueueDestroy(Ref<Component>(this)); }

// The action must stop a routine that StartRoutine has yet to return, so it shares a pointer that
// is filled afterwards.
void Component::Invoke(std::string_view name, float delay, Action action) {
  std::erase_if(timed_calls_, [](const TimedCall& call) { return !call.routine; });
  // A call is no longer pending while it runs, so it may arm itself again.
  auto routine = std::make_shared<Ref<RunningRoutine>>();
  *routine = StartRoutine(this, CallOnce(delay, {this, [routine, action] {
                                                   (*routine)->Stop();
                                                   action();
                                                 }}));
  timed_calls_.push_back({std::string(name), *routine});
}

void Component::InvokeRepeating(std::string_view name, float delay, float interval, Action action) {
  timed_calls_.push_back({std::string(name), StartRoutine(this, CallRepeatedly(delay, interval, std::move(action)))});
}

void Component::CancelInvoke(std::string_view name) {
  for (const TimedCall& call : timed_calls_) {
    if (call.name == name && call.routine) call.routine->Stop();
  }
  std::erase_if(timed_calls_, [](const TimedCall& call) { return !call.routine; });
}

bool Component::IsInvoking(std::string_view name) const {
  return std::ranges::any_of(timed_calls_, [&](const TimedCall& call) { return call.name == name && call.routine; });
}

void Component::Wake() {
  if (awake_ || destroyed_) return;
  // Until awake_ is set, a SetEnabled inside OnAwake stores its flag and notifies nobody, so
  // OnEnable cannot come before OnAwake has ended.
  Guard(Object().Name(), [this] { OnAwake(); });
  awake_ = true;
  RefreshLive();
}

void Component::RefreshLive() {
  const bool live = awake_ && !destroyed_ && enabled_ && Object().IsActiveInScene();
  if (live == live_) return;
  // Stored before the handler runs, so a handler that calls SetEnabled is compared with the new
  // state.
  live_ = live;
  if (live && !started_ && !std::exchange(start_queued_, true)) Scene::QueueStart(*this);
  Guard(Object().Name(), [&] { live ? OnEnable() : OnDisable(); });
}

void Component::NotifyDestroy() {
  if (std::exchange(destroyed_, true)) return;
  // With destroyed_ set this can only end being live, so OnDisable comes before OnDestroy.
  RefreshLive();
  if (awake_) Guard(Object().Name(), [this] { OnDestroy(); });
}

}  // namespace tumblo
