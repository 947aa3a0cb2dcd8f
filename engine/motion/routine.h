// Work that runs across frames.
//
//   Routine Launcher::CheckNetwork() {
//     do co_await Seconds(2);
//     while (!Reachable());
//   }
//   StartRoutine(this, CheckNetwork());
//
// A routine is never resumed once its owner is gone. It takes its arguments by value, and is never a lambda that
// captures: both would dangle at the first wait.
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/core/callback.h"

namespace tumblo {

// What a suspended routine is waiting for.
struct Wait {
  bool end_of_frame = false;
  double seconds = 0;
  std::function<bool()> condition;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class RunningRoutine;

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

class Waiter {
 public:
  explicit Waiter(Wait wait) : wait_(std::move(wait)) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) { routine.promise().wait = std::move(wait_); }
  void await_resume() const {}

 private:
  Wait wait_;
};

// These three wait at least until the next frame.
Waiter Seconds(float seconds);
Waiter NextFrame();
Waiter Until(std::function<bool()> condition);
// Waits until the frame has been drawn; from there, until the next one has.
Waiter EndOfFrame();

// A Ref to one tests false once the routine has ended.
class RunningRoutine : public Tracked {
 public:
  RunningRoutine(Lifetime owner, Routine routine);

  void Stop() { EndLife(); }

 private:
  friend class Routines;

  bool IsOver() const;
  bool IsDue(bool end_of_frame) const;
  void Resume();

  Lifetime owner_;
  Routine routine_;
  double suspended_at_ = 0;
  std::int64_t suspended_in_frame_ = 0;
};

// Runs the routine up to its first wait before it returns. With an owner that is gone, nothing runs.
Ref<RunningRoutine> StartRoutine(Ref<const Tracked> owner, Routine routine);

// Calls back once, after that much game time and never in the same frame.
Ref<RunningRoutine> After(float seconds, Action action);

// The engine's side: the list of running routines.
class Routines {
 public:
  static Ref<RunningRoutine> Start(Lifetime owner, Routine routine);
  static void ResumeDue();
  static void ResumeAtEndOfFrame();
  static void StopAll();

 private:
  static void Resume(bool end_of_frame);
};

}  // namespace tumblo
