/*
 * Shows the amount won, then sets off fireworks when the banner's animation completes.
 * IsShowingNow stays true from ShowAnimation until ShowBomb ends, and meanwhile only a big win may
 * restart the banner.
 */
#include "balldrop/effects/effect_bottle_big_win.h"

#include "balldrop/config/tumblo_config.h"

namespace tumblo {
namespace {

constexpr int kFireworks = 5;

// The slot machine's three prizes are written with three digits each.
std::string Amount(int cents) {
  if (cents == 20000) return "+200";
  if (cents == 2000) return "+20.0";
  if (cents == 200) return "+2.00";
  return "+" + TumbloConfig::KeepTwoNumber(cents);
}

}  // namespace

TEMPLATE_COMPONENT(EffectBottleBigWin);

void EffectBottleBigWin::OnAwake() {
  Instance = this;
  bigRewardShowAnimation = Object().Child<Animation>("bigrewardobj");
  bigRewardShowAnimation->completed.Add({this, [this] { fireworks_ = StartRoutine(this, ShowBomb()); }});
  rewardCash = Object().Child<Text>("rewardCash");
  for (int i = 0; i < kFireworks; ++i) bombsObj.push_back(Object().Child(std::to_string(i)));
}

void EffectBottleBigWin::ShowAnimation(int cents) {
  if (IsShowingNow && cents < TumbloConfig::kBigWinCents) return;
  IsShowingNow = true;
  // Fireworks left running from the last banner would light up over the new one and then hide it.
  if (fireworks_) fireworks_->Stop();
  for (const Ref<Node>& bomb : bombsObj) bomb->SetActive(false);
  rewardCash->SetText(Amount(cents));
  bigRewardShowAnimation->Restart();
  Object().SetActive(true);
}

Routine EffectBottleBigWin::ShowBomb() {
  for (const Ref<Node>& bomb : bombsObj) {
    // The five fireworks start 0.1 seconds apart, the last at 0.5, so the banner closes about 1.5
    // seconds after its animation has ended.
    co_await Seconds(0.1f);
    bomb->SetScale(0.1f);
    Tween::Scale(bomb, 1.2f, 0.2f);
    bomb->SetActive(true);
  }
  co_await Seconds(1);
  IsShowingNow = false;
  Object().SetActive(false);
}

}  // namespace tumblo
