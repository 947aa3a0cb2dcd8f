// The timing hub: where code that is not a component gets time. It lives on an object that survives scene loads.
// While there is no hub, nothing that is asked of it happens.
#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/motion/routine.h"
#include "engine/scene/component.h"

namespace tumblo {

class GameUtil : public Component {
 public:
  static Ref<GameUtil> Instance() { return _Instance; }

  // Callbacks for every physics step, in the order of registration; an equal one is listed once.
  static void registLoop(Action act);
  static void removeLoop(const Action& act);

  // Never calls back in the same frame.
  static Ref<RunningRoutine> Delay(float seconds, Action callback);
  // Waits before each of `count` calls. With no calls to make, it finishes before it returns.
  static Ref<RunningRoutine> DelayLoop(int count, float seconds, Callback<int> callback, Action onFinish = {});
  static Ref<RunningRoutine> DelayFrame(Action callback);
  static Ref<RunningRoutine> startCoroutine(Routine routine);
  static void StopDelay(Ref<RunningRoutine> routine);

  // Named timers, with one callback each. Arming again replaces the callback and adds to the calls that are pending.
  static void MyInvoke(float delay, Action call);
  static void CancelMyInvoke();
  static void HeartInvoke(float delay, Action call);
  static void CancelHeartInvoke();
  static void RepeatInvoke(float delay, float repeatSpace, Action call);
  static void CancelRepeatInvoke();
  static bool IsRepeatInvoking();
  static void ServerTimeRepeatInvoke(float delay, float repeatSpace, Action call);
  static void CancelServerTimeRepeatInvoke();
  static bool IsServerTimeRepeatInvoking();
  // This one cannot be armed again while it is pending.
  static void ResConnActInvoke(float delay, Action call);
  static void CancelResConnActInvoke();

  // Saves those pixels of the next frame as PlayZone::ScreenShotPath, and hands over the PNG.
  static void DoCameraCapture(Rect rect, Callback<const std::string&> completeCall = {});

 private:
  struct Timer : Tracked {
    explicit Timer(const char* timer_name) : name(timer_name) {}
    void Fire() { slot(); }

    const char* name;
    Action slot;
  };
  using TimerField = Timer GameUtil::*;

  static void Arm(TimerField field, float delay, Action call);
  static void ArmRepeating(TimerField field, float delay, float interval, Action call);
  static void Cancel(TimerField field);
  static bool IsPending(TimerField field);

  void OnAwake() override { _Instance = this; }
  void OnPhysicsStep() override;

  static inline Ref<GameUtil> _Instance;

  std::vector<Action> loop;
  Timer Call{"MyCall"};
  Timer HeartCall{"HeartCallBack"};
  Timer RepeatInvokeCall{"RepeatInvoknCallBack"};
  Timer ServerTimeRepeatCall{"ServerTimeCall"};
  Timer ResConnAct{"ResConnActBack"};
};

}  // namespace tumblo
