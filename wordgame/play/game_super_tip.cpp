/*
 * Offers the bomb through one of two buttons, chosen anew at each showing. Both paths end in
 * UseTips, which fires ClickUse and hides the panel; the video path then fires SeeAds too.
 */
#include "wordgame/play/game_super_tip.h"

#include "framework/config/play_zone.h"
#include "wordgame/offers/reward_video.h"

namespace tumblo {

void GameSuperTip::InitPrefab(Ref<Node> panel) {
  _this = panel;
  panel->OnClick("CloseSuperTips", {this, &GameSuperTip::CloseUI});
  useSuperTip = panel->OnClick("useSuperTip", {this, &GameSuperTip::UseTips});
  seeVideoUse = panel->OnClick("seeVideoUse", {this, &GameSuperTip::SeeVideo});
}

bool GameSuperTip::ShowTip() {
  // The video button shows only if bombAdsFirst is set and a video is ready.
  const bool mainShowBtn = !PlayZone::bombAdsFirst || !HasRewardVideo();
  useSuperTip->SetActive(mainShowBtn);
  seeVideoUse->SetActive(!mainShowBtn);
  _this->SetActive(true);
  return mainShowBtn;
}

void GameSuperTip::UseTips() {
  ClickUse();
  CloseUI();
}

void GameSuperTip::SeeVideo() { ShowRewardVideo({this, &GameSuperTip::ShowVideoSuccess}); }

void GameSuperTip::ShowVideoSuccess() {
  UseTips();
  SeeAds();
}

}  // namespace tumblo
