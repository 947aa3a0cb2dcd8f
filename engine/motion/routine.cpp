/*
 * Keeps a list of coroutines and resumes each when its wait is over, in one pass for the frame and
 * one for its end. Start runs a routine to its first wait; the waiters store what it waits for in
 * its promise, where IsDue reads it. Stopped or finished routines stay in the list until a pass
 * ends and clears them out.
 */
#include "engine/motion/routine.h"

#include "engine/core/clock.h"

namespace tumblo {
namespace {

// Keeps a wait of a whole number of frames from lasting one frame longer through rounding.
constexpr double kTimeTolerance = 1e-4;

// Pointers, so that a routine stays where it is when it starts another and the vector grows.
std::vector<std::unique_ptr<RunningRoutine>> running;

Routine CallAfter(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

Waiter Seconds(float seconds) { return Waiter({.seconds = seconds}); }
Waiter NextFrame() { return Waiter({}); }
Waiter Until(std::function<bool()> condition) { return Waiter({.condition = std::move(condition)}); }
Waiter EndOfFrame() { return Waiter({.end_of_frame = true}); }

RunningRoutine::RunningRoutine(Lifetime owner, Routine routine) : owner_(owner), routine_(std::move(routine)) {}

bool RunningRoutine::IsOver() const { return !Life().IsAlive() || !owner_.IsAlive(); }

bool RunningRoutine::IsDue(bool end_of_frame) const {
  const Wait& wait = routine_.handle_.promise().wait;
  // An end-of-frame wait is settled by the kind of pass alone; seconds and condition play no part.
  if (wait.end_of_frame || end_of_frame) return wait.end_of_frame == end_of_frame;
  return Time::FrameCount() > suspended_in_frame_ && Time::Now() - suspended_at_ >= wait.seconds - kTimeTolerance &&
         (!wait.condition || wait.condition());
}

void RunningRoutine::Resume() {
  routine_.handle_.resume();
  // Taken after the resume, since the next wait begins where the routine has just stopped.
  suspended_at_ = Time::Now();
  suspended_in_frame_ = Time::FrameCount();
  if (!routine_.handle_.done()) return;
  Stop();
  if (const auto failure = routine_.handle_.promise().failure) {
    Guard("routine", [&] { std::rethrow_exception(failure); });
  }
}

Ref<RunningRoutine> StartRoutine(Ref<const Tracked> owner, Routine routine) {
  return Routines::Start(owner ? owner->Life() : Lifetime(), std::move(routine));
}

Ref<RunningRoutine> After(float seconds, Action action) {
  return Routines::Start(Lifetime::Forever(), CallAfter(seconds, std::move(action)));
}

Ref<RunningRoutine> Routines::Start(Lifetime owner, Routine routine) {
  if (!owner.IsAlive()) return {};
  RunningRoutine& started = *running.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
  started.Resume();
  return started;
}

void Routines::ResumeDue() { Resume(false); }

void Routines::ResumeAtEndOfFrame() { Resume(true); }

void Routines::Resume(bool end_of_frame) {
  // Those started meanwhile have just had their turn.
  const std::size_t count = running.size();
  for (std::size_t i = 0; i < count; ++i) {
    RunningRoutine& routine = *running[i];
    bool sound = false;
    Guard("routine's condition", [&] {
      if (!routine.IsOver() && routine.IsDue(end_of_frame)) routine.Resume();
      sound = true;
    });
    // A condition that threw is not asked again. An exception in the routine's own body does not
    // come here: the promise stores it, and RunningRoutine::Resume rethrows it inside a Guard of
    // its own.
    if (!sound) routine.Stop();
  }
  std::erase_if(running, [](const auto& routine) { return routine->IsOver(); });
}

void Routines::StopAll() { running.clear(); }

}  // namespace tumblo
