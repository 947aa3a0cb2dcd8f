/*
 * Turns the spinner on every update and, once StartProcess has begun a held scene load, raises the
 * percentage by onceAdd a frame until it passes the target. The scene is activated when the bar is
 * full and the load is far enough along.
 */
#include "framework/startup/loading_bar.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace tumblo {
namespace {

constexpr float onceAdd = 0.02f;
constexpr float kDegreesPerSecond = -240;
constexpr float kSceneReady = 0.9f;

}  // namespace

TEMPLATE_COMPONENT(LoadingBar);

void LoadingBar::OnAwake() {
  process = Object().Child("process");
  processShow = Object().Child<Text>("processShow");
}

void LoadingBar::StartProcess(std::string_view scene) {
  asyncResult = Scene::LoadInBackground(scene, Activation::Held);
  PROCESS_Enable = true;
}

void LoadingBar::OnUpdate() {
  process->Rotate(kDegreesPerSecond * Time::Delta());
  if (!PROCESS_Enable || nowProcess > targetProcess) return;
  // The clamp gives exactly 1, which the equality test below relies on. With a target of 1, that
  // test repeats each frame until the scene is ready.
  nowProcess = std::min(nowProcess + onceAdd, 1.f);
  processShow->SetNumber(static_cast<int>(nowProcess * 100));
  if (nowProcess == 1 && asyncResult && asyncResult->Progress() >= kSceneReady) GoGameScene();
}

void LoadingBar::GoGameScene() {
  PROCESS_Enable = false;
  asyncResult->AllowActivation();
}

}  // namespace tumblo
