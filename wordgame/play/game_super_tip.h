// The pop-up that hands over an earned bomb: at once, or for a video.
#pragma once

#include "engine/scene/node.h"

namespace tumblo {

class GameSuperTip : public Tracked {
 public:
  Action ClickUse;
  // Its video has been watched.
  Action SeeAds;

  void InitPrefab(Ref<Node> panel);
  // Returns whether the bomb is the player's without a video.
  bool ShowTip();
  void CloseUI() { _this->SetActive(false); }

 private:
  void UseTips();
  void SeeVideo();
  void ShowVideoSuccess();

  Ref<Node> _this;
  Ref<Node> useSuperTip;
  Ref<Node> seeVideoUse;
};

}  // namespace tumblo
