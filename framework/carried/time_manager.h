// A registry of timers and per-frame callbacks, for whoever calls Update once a frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace tumblo {

struct TimerListener {
  Callback<float> onTime;  // with the frame's length
  float interval = 0;
  int repeat = 0;  // 0 or less is for ever
  bool isDelete = false;
  float elapsed = 0;

  // Calls back once for each interval that has passed, and returns whether it has finished.
  bool Timer(float dt);
  void Update(float dt) const { onTime(dt); }
};

class TimeManager {
 public:
  static TimeManager& inst();

  // A callback has one timer and one per-frame entry at most; a new one takes the place of the old.
  Callback<float> Add(float interval, int repeat, Callback<float> fun);
  Callback<float> AddUpdate(Callback<float> fun);
  void Remove(const Callback<float>& fun);
  void Update();

 private:
  using Listeners = std::vector<std::shared_ptr<TimerListener>>;

  static void Store(Listeners& listeners, TimerListener listener);

  Listeners times;
  Listeners updates;
};

}  // namespace tumblo
