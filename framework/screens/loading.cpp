/*
 * Moves a progress bar step by step towards a target, given as a fraction of the full bar.
 * StartLoaing registers BarAdding with GameUtil's loop, and each call adds a step while the bar is
 * below targetValue. The last step leaves the loop, runs LoadingOverCall and hides the screen.
 */
#include "framework/screens/loading.h"

#include "framework/core/looper.h"
#include "framework/startup/game.h"
#include "framework/timing/game_util.h"

namespace tumblo {
namespace {

constexpr int kStepsToFull = 200;
constexpr float MinPosX = -370;
constexpr float MaxPosX = 370;

}  // namespace

void Loading::OnCreate() {
  layer = Layer::ChessPopTipLayer;
  loadingBar = Child<Image>("Bar");
  ProcessImg = Child("ProcessImg");
  process = ProcessImg->Child<Text>("process");
  Game::Current().ReportLoadingShown();
}

void Loading::StartLoaing() {
  if (hasStart) return;
  hasStart = true;
  SetSteps(0);
  GameUtil::registLoop({this, &Loading::BarAdding});
}

void Loading::SetTarget(float target) {
  Looper::Log("SetTarget ---> Loading Target :{}", target);
  targetValue = target;
}

void Loading::ResetFillAmount() {
  SetSteps(0);
  SetTarget(0);
}

void Loading::BarAdding() {
  // A target of 0.5 holds the bar at step 100 until SetTarget raises it.
  if (loadingBar && loadingBar->FillAmount() < targetValue) SetSteps(steps_ + 1);
  if (steps_ < kStepsToFull) return;
  hasStart = false;
  GameUtil::removeLoop({this, &Loading::BarAdding});
  // Emptied before it is called, so that it runs once and a callback set during the call is kept.
  std::exchange(LoadingOverCall, {})();
  HideScreen<Loading>();
}

void Loading::SetSteps(int steps) {
  steps_ = steps;
  loadingBar->SetFillAmount(static_cast<float>(steps) / kStepsToFull);
  RefreshProcessShow();
}

void Loading::RefreshProcessShow() {
  ProcessImg->SetPosition({Lerp(MinPosX, MaxPosX, loadingBar->FillAmount()), 0});
  // Whole-number division rounds down: step 199 shows 99%, and only step 200 shows 100%.
  process->SetText(fmt::format("{}%", steps_ * 100 / kStepsToFull));
}

}  // namespace tumblo
