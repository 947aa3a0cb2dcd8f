#include "engine/engine.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/core/background.h"
#include "engine/core/main_thread.h"
#include "engine/core/random.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/io/web.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer can misread the thread-local storage of a library that is loaded at run time, and then crash at
// exit while it looks for leaks. Without following that storage it still finds leaks everywhere else.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace tumblo {
namespace {

// Down to 10 frames a second the game keeps pace with the clock; on a slower machine all of it slows down alike.
constexpr int kMaxStepsPerFrame = 6;
// After a stall, timers go on from where they were.
constexpr float kLongestFrame = kMaxStepsPerFrame * Time::kFixedStep;
constexpr int kMinimisedFrameRate = 15;
constexpr float kQuitWaitSeconds = 1;        // for reports that are still under way
constexpr float kSimulatedWaitSeconds = 20;  // longer than any request's own time-out

struct Wishes {
  bool quit = false;
  bool focused = true;
  bool paused = false;
  int frame_rate = 60;
} wishes;

}  // namespace

Engine::Engine(const EngineOptions& options) : simulated_(options.simulated) {
  // A peer that hangs up is an error of that one connection.
  std::signal(SIGPIPE, SIG_IGN);
  wishes = {};
  Files::Open(options.data_folder);
  Prefs::Open(simulated_);
  Display::Open(options.display);
  if (!options.display.headless) Audio::Open();
  if (simulated_) Web::SendOneAtATime();
  WallClock::SetSource(options.wall_clock);
  Random::Seed(options.seed);
  Scene::Open(Display::CanvasSize());
}

Engine::~Engine() {
  Scene::Close();
  Routines::StopAll();
  Tween::DropAll();
  Background::Close();
  MainThread::DropPosted();
  Web::Close();
  Prefs::Save();
  Audio::Close();
  Display::Close();
  Files::Close();
  WallClock::SetSource({});
}

void Engine::Run() {
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  Clock::time_point due = last;
  while (!has_quit_) {
    const Clock::time_point now = Clock::now();
    Advance(std::chrono::duration<double>(now - std::exchange(last, now)).count());

    const auto period = std::chrono::nanoseconds(1'000'000'000 / (paused_ ? kMinimisedFrameRate : wishes.frame_rate));
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);
  }
}

void Engine::Advance(double seconds) {
  // Sleeping is never exact. Evening that out gives every frame one physics step, and so smooth motion. What it takes
  // from a frame or adds to it is owed to the next, so that over any second the game advances by that second.
  constexpr double kStep = Time::kFixedStep;
  owed_seconds_ += seconds;
  // A frame that comes sooner than what the last one was lent still counts no time backwards.
  const double length = std::abs(owed_seconds_ - kStep) < kStep / 4 ? kStep : std::max(owed_seconds_, 0.0);
  owed_seconds_ -= length;
  Frame(static_cast<float>(length));
}

void Engine::Frame(float seconds) {
  if (has_quit_) return;
  seconds = std::min(seconds, kLongestFrame);
  Time::now_ += seconds;
  Time::delta_ = seconds;
  ++Time::frames_;

  Scene::ActivateLoadedScene(simulated_);
  Scene::StartComponents();
  DeliverEvents();
  StepPhysics(seconds);
  Scene::StartComponents();
  Scene::Update();
  Routines::ResumeDue();
  Tween::AdvanceAll(seconds);
  Scene::StartComponents();
  Scene::Layout();
  Display::Present();
  Routines::ResumeAtEndOfFrame();
  Scene::FinishFrame();
  Prefs::FinishFrame(Time::Now());

  if (wishes.quit) Shutdown();
}

void Engine::Quit() { wishes.quit = true; }

void Engine::SetFocus(bool focused) { wishes.focused = focused; }

void Engine::SetPaused(bool paused) { wishes.paused = paused; }

void Engine::SetTargetFrameRate(int frames_per_second) { wishes.frame_rate = std::max(frames_per_second, 1); }

void Engine::DeliverEvents() {
  const Display::Events events = Display::PollEvents();
  if (events.close) Quit();
  if (events.focused) SetFocus(*events.focused);
  if (events.minimised) SetPaused(*events.minimised);
  ApplyAppState(wishes.focused, wishes.paused);
  Input::Dispatch();

  if (simulated_) Web::WaitForAll(kSimulatedWaitSeconds);
  Web::Poll();
  Background::DeliverFinished(simulated_);
  MainThread::RunPosted();
}

void Engine::StepPhysics(float seconds) {
  constexpr double kStep = Time::kFixedStep;
  unsimulated_seconds_ += seconds;
  Time::delta_ = Time::kFixedStep;
  for (int steps = 0; steps < kMaxStepsPerFrame && unsimulated_seconds_ >= kStep; ++steps) {
    unsimulated_seconds_ -= kStep;
    Scene::StartComponents();
    Scene::PhysicsStep();
    Physics::Step(Time::kFixedStep);
  }
  // What is left beyond the next step is time that this machine cannot keep up with.
  unsimulated_seconds_ = std::min(unsimulated_seconds_, kStep);
  Time::delta_ = seconds;
}

// In a phone's order: focus goes before the pause, and comes back after it.
void Engine::ApplyAppState(bool focused, bool paused) {
  if (!focused && std::exchange(focused_, false)) Scene::NotifyFocus(false);
  if (std::exchange(paused_, paused) != paused) Scene::NotifyPause(paused);
  if (focused && !std::exchange(focused_, true)) Scene::NotifyFocus(true);
}

void Engine::Shutdown() {
  has_quit_ = true;
  ApplyAppState(false, true);
  Scene::NotifyQuit();
  Prefs::Save();
  Web::WaitForAll(kQuitWaitSeconds);
}

}  // namespace tumblo
