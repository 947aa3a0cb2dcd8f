/*
 * Lends the hub component's time to static callers in three ways: callbacks on each physics step,
 * coroutines for delays and screen captures, and named timers built on the component's Invoke
 * calls. All of them go through _Instance, which OnAwake sets. Each named timer keeps its callback
 * in its own slot, and the Arm and Cancel helpers pick the timer by a member pointer.
 */
#include "framework/timing/game_util.h"

#include <algorithm>

#include "engine/graphics/display.h"
#include "engine/io/files.h"
#include "framework/config/play_zone.h"
#include "framework/core/looper.h"

namespace tumblo {
namespace {

Routine CallAfter(Waiter wait, Action callback) {
  co_await wait;
  callback();
}

Routine CallRepeatedly(int count, float seconds, Callback<int> callback, Action on_finish) {
  for (int index = 0; index < count; ++index) {
    co_await Seconds(seconds);
    callback(index);
  }
  on_finish();
}

Routine Capture(Rect pixels, Callback<const std::string&> done) {
  // The caller has just arranged the screen, and the frame after that shows it. The steps that follow are slow, so
  // each gets a frame of its own.
  co_await EndOfFrame();
  co_await EndOfFrame();
  const Bitmap picture = Display::Capture(pixels);
  co_await EndOfFrame();
  const std::string png = picture.EncodePng();
  co_await EndOfFrame();
  // An empty ScreenShotPath tells that the file was not written. The PNG is handed to the callback
  // either way.
  if (!Files::Write(PlayZone::ScreenShotPath, png)) PlayZone::ScreenShotPath.clear();
  co_await EndOfFrame();
  done(png);
}

}  // namespace

TEMPLATE_COMPONENT(GameUtil);

void GameUtil::registLoop(Action act) {
  if (_Instance && std::ranges::count(_Instance->loop, act) == 0) _Instance->loop.push_back(std::move(act));
}

void GameUtil::removeLoop(const Action& act) {
  // The copy matters when act refers to an element of the list itself, since erasing moves the
  // elements while they are still being compared.
  if (_Instance) std::erase(_Instance->loop, Action(act));
}

void GameUtil::OnPhysicsStep() {
  // Callbacks that test false are dropped before the walk, where removing them cannot shift an
  // index in use. The size is read again on each turn, so a callback that is added during the walk
  // still runs in this step.
  std::erase_if(loop, [](const Action& act) { return !act; });
  // By index, as callbacks come and go meanwhile. The one behind a callback that leaves sits this step out.
  for (std::size_t i = 0; i < loop.size(); ++i) Guard("per-step callback", loop[i]);
}

Ref<RunningRoutine> GameUtil::Delay(float seconds, Action callback) {
  return startCoroutine(CallAfter(Seconds(seconds), std::move(callback)));
}

Ref<RunningRoutine> GameUtil::DelayLoop(int count, float seconds, Callback<int> callback, Action onFinish) {
  return startCoroutine(CallRepeatedly(count, seconds, std::move(callback), std::move(onFinish)));
}

Ref<RunningRoutine> GameUtil::DelayFrame(Action callback) {
  return startCoroutine(CallAfter(EndOfFrame(), std::move(callback)));
}

Ref<RunningRoutine> GameUtil::startCoroutine(Routine routine) { return StartRoutine(_Instance, std::move(routine)); }

void GameUtil::StopDelay(Ref<RunningRoutine> routine) {
  if (routine) routine->Stop();
}

void GameUtil::MyInvoke(float delay, Action call) { Arm(&GameUtil::Call, delay, std::move(call)); }
void GameUtil::CancelMyInvoke() { Cancel(&GameUtil::Call); }

void GameUtil::HeartInvoke(float delay, Action call) { Arm(&GameUtil::HeartCall, delay, std::move(call)); }
void GameUtil::CancelHeartInvoke() { Cancel(&GameUtil::HeartCall); }

void GameUtil::RepeatInvoke(float delay, float repeatSpace, Action call) {
  ArmRepeating(&GameUtil::RepeatInvokeCall, delay, repeatSpace, std::move(call));
}
void GameUtil::CancelRepeatInvoke() { Cancel(&GameUtil::RepeatInvokeCall); }
bool GameUtil::IsRepeatInvoking() { return IsPending(&GameUtil::RepeatInvokeCall); }

void GameUtil::ServerTimeRepeatInvoke(float delay, float repeatSpace, Action call) {
  ArmRepeating(&GameUtil::ServerTimeRepeatCall, delay, repeatSpace, std::move(call));
}
void GameUtil::CancelServerTimeRepeatInvoke() { Cancel(&GameUtil::ServerTimeRepeatCall); }
bool GameUtil::IsServerTimeRepeatInvoking() { return IsPending(&GameUtil::ServerTimeRepeatCall); }

void GameUtil::ResConnActInvoke(float delay, Action call) {
  // While a call is pending, a second request is dropped together with its callback, so the first
  // delay and the first callback stand.
  if (!IsPending(&GameUtil::ResConnAct)) Arm(&GameUtil::ResConnAct, delay, std::move(call));
}
void GameUtil::CancelResConnActInvoke() { Cancel(&GameUtil::ResConnAct); }

void GameUtil::Arm(TimerField field, float delay, Action call) {
  if (!_Instance) return;
  Timer& timer = (*_Instance).*field;
  // The pending call is bound to the timer and not to the callback, so Fire runs whatever the slot
  // holds at that moment. After MyInvoke(1, a) and, half a second later, MyInvoke(3, b), b runs at
  // about 1 second and again at about 3.5, and a does not run.
  timer.slot = std::move(call);
  _Instance->Invoke(timer.name, delay, {&timer, &Timer::Fire});
}

void GameUtil::ArmRepeating(TimerField field, float delay, float interval, Action call) {
  if (!_Instance) return;
  Timer& timer = (*_Instance).*field;
  timer.slot = std::move(call);
  _Instance->InvokeRepeating(timer.name, delay, interval, {&timer, &Timer::Fire});
}

void GameUtil::Cancel(TimerField field) {
  // Cancelling goes by the timer's name and leaves the slot filled. The callback, and what it
  // holds on to, stays until the timer is armed again.
  if (_Instance) _Instance->CancelInvoke(((*_Instance).*field).name);
}

bool GameUtil::IsPending(TimerField field) { return _Instance && _Instance->IsInvoking(((*_Instance).*field).name); }

void GameUtil::DoCameraCapture(Rect rect, Callback<const std::string&> completeCall) {
  // The path is set at once, but the file is written some frames later, so it is the callback that
  // tells when to use it. Each capture writes to the same file name and replaces the picture
  // before it.
  PlayZone::ScreenShotPath = Files::DataFolder() / "MyRank.png";
  Looper::Log("{}", PlayZone::ScreenShotPath);
  startCoroutine(Capture(rect, std::move(completeCall)));
}

}  // namespace tumblo
