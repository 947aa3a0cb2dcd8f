/*
 * Runs timers and per-frame callbacks from Update, timers first. Add and AddUpdate file a listener
 * under its callback, Remove marks it, and the end of Update erases what is marked.
 */
#include "framework/carried/time_manager.h"

#include "engine/core/clock.h"

namespace tumblo {

bool TimerListener::Timer(float dt) {
  // Without an interval, catching up would never end: such a timer runs once a frame.
  const float step = interval > 0 ? interval : dt;
  // Time left over is carried on: with an interval of 0.5 and a frame of 1.2, it calls twice and
  // keeps about 0.2. The mark is tested each round, so a callback that removes itself stops the
  // catching up.
  for (elapsed += dt; !isDelete && step > 0 && elapsed >= step; elapsed -= step) {
    onTime(dt);
    if (repeat > 0 && --repeat == 0) isDelete = true;
  }
  return isDelete;
}

TimeManager& TimeManager::inst() {
  static TimeManager manager;
  return manager;
}

Callback<float> TimeManager::Add(float interval, int repeat, Callback<float> fun) {
  Store(times, {fun, interval, repeat});
  return fun;
}

Callback<float> TimeManager::AddUpdate(Callback<float> fun) {
  Store(updates, {fun});
  return fun;
}

void TimeManager::Remove(const Callback<float>& fun) {
  for (const Listeners* listeners : {&times, &updates}) {
    // Marks without erasing, so a callback may call this while Update is walking through the
    // lists.
    for (const auto& listener : *listeners) listener->isDelete |= listener->onTime == fun;
  }
}

void TimeManager::Update() {
  // Over copies, since a callback may add to the lists.
  for (const auto& listener : Listeners(times)) listener->Timer(Time::Delta());
  for (const auto& listener : Listeners(updates)) {
    // A timer may have removed this one earlier in the same Update.
    if (!listener->isDelete) listener->Update(Time::Delta());
  }
  for (Listeners* listeners : {&times, &updates}) {
    std::erase_if(*listeners, [](const auto& listener) { return listener->isDelete || !listener->onTime; });
  }
}

void TimeManager::Store(Listeners& listeners, TimerListener listener) {
  const auto earlier = std::ranges::find(listeners, listener.onTime, &TimerListener::onTime);
  (earlier == listeners.end() ? listeners.emplace_back() : *earlier) =
      std::make_shared<TimerListener>(std::move(listener));
}

}  // namespace tumblo
