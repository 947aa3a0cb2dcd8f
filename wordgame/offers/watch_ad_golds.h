// The pop-up that offers tokens for a video.
#pragma once

#include "engine/graphics/text.h"
#include "framework/screens/ui_service.h"

namespace tumblo {

class WatchAdGolds : public UIService::UI {
 public:
  // Opens it. `uiText` counts the tokens up; `ads_start` runs before the video, and `ads_end` when it was watched.
  static void ShowExchange(Ref<Text> uiText, Action ads_start = {}, Action ads_end = {});
  // Pays for a video that has been watched: shows the tokens and claims them from the server, whose answer alone
  // changes what is held. `uiText` counts up as that answer comes, to the amount it holds.
  static void AdsReportGetReward(Ref<Text> uiText);
  // Claims the ticket of every answer to a video's request, also one that an earlier run kept. Called at launch.
  static void ListenToTickets();

 private:
  void OnCreate() override;
  void ClickSeeAds();
  void AdsShowSuccess();
  void CloseUI() { HideScreen<WatchAdGolds>(); }

  Ref<Text> AddAnimationText;
  Action AdsStart;
  Action AdsEnd;
};

}  // namespace tumblo
