/*
 * Shows the stars as a bar with lights, either at once or step by step. The animated way registers
 * FillAmountAdd as a loop, which raises the bar, pops the lights it passes and removes itself at
 * the target. Both ways end in SetStarStateNoAnimation, which sets the exact fill and lights.
 */
#include "wordgame/challenge/today_challenge.h"

#include "engine/graphics/text.h"
#include "engine/motion/tween.h"
#include "framework/motion/animation_manager.h"
#include "framework/timing/game_util.h"
#include "online/clock/server_now_time.h"

namespace tumblo {
namespace {

// The fill for each number of stars.
constexpr std::array starProcess{0.f, 0.3f, 0.7f, 1.f};
constexpr float OnceAdd = 0.005f;
constexpr float kPopSeconds = 0.3f;
constexpr Vec2 startPos{397, 150};
constexpr Vec2 endPos{397, 0};

}  // namespace

void TodayChallenge::InitPrefab(Ref<Node> root) {
  _this = root;
  todayprocess = root->Child<Image>("todayprocess");
  todaypass = root->Child("todaypass");
  for (int k = 0; k < MAXSTARS; ++k) stars[k] = root->Child(fmt::format("light{}", k + 1));
  SetTodayProcess(0, false);
}

void TodayChallenge::InitData(int month, int day) {
  _this->Child<Text>("thismonth")->SetText(ServerNowTime::GetUperMonthEnglish(month));
  _this->Child<Text>("thisday")->SetNumber(day);
}

void TodayChallenge::SetTodayProcess(int star, bool doAnimation) {
  target_stars_ = std::clamp(star, 0, MAXSTARS);
  if (doAnimation) return GameUtil::registLoop({this, &TodayChallenge::FillAmountAdd});
  SetStarStateNoAnimation(target_stars_);
  todaypass->SetActive(target_stars_ == MAXSTARS);
}

void TodayChallenge::SetStarStateNoAnimation(int star) {
  todayprocess->SetFillAmount(starProcess[star]);
  for (int k = 0; k < MAXSTARS; ++k) stars[k]->SetActive(k < star);
}

void TodayChallenge::FillAmountAdd() {
  // Tested before the step is added, so a bar that already stands at or above its target settles
  // on the first call.
  if (todayprocess->FillAmount() >= starProcess[target_stars_]) {
    SetStarStateNoAnimation(target_stars_);
    if (target_stars_ == MAXSTARS) GameUtil::Delay(1, {this, &TodayChallenge::DoTodayGreatAnimation});
    return GameUtil::removeLoop({this, &TodayChallenge::FillAmountAdd});
  }
  // From 0 to the first star's 0.3 takes about 60 calls.
  todayprocess->SetFillAmount(todayprocess->FillAmount() + OnceAdd);
  for (int k = 0; k < MAXSTARS; ++k) {
    // The fill for star k is at k + 1, since index 0 is for no star. The check on the light makes
    // each one pop once, and the return leaves any other for the next call.
    if (todayprocess->FillAmount() >= starProcess[k + 1] && !stars[k]->IsActive()) return DoScaleAnimation(k);
  }
}

void TodayChallenge::DoScaleAnimation(int starIndex) {
  stars[starIndex]->SetActive(true);
  // Two yoyo loops: up to double size, then back.
  Tween::Scale(stars[starIndex], 2, kPopSeconds).SetLoops(2, Loop::Yoyo);
}

void TodayChallenge::DoTodayGreatAnimation() { AnimationManager::DoGreatAnimation(todaypass, startPos, endPos, 0.5f); }

}  // namespace tumblo
