// The panel that explains the play screen's video button the first time it is pressed (WordGame/first_ad_tips.xml).
#pragma once

#include "engine/scene/node.h"

namespace tumblo {

class GameFirstAds : public Tracked {
 public:
  Action seeAds;

  void InitPrefab(Ref<Node> panel) {
    panel_ = panel;
    panel->OnClick("close", {this, [this] { SetVisible(false); }});
    panel->OnClick("seeads", {this, [this] {
                                SetVisible(false);
                                seeAds();
                              }});
  }

  void SetVisible(bool visible) { panel_->SetActive(visible); }

 private:
  Ref<Node> panel_;
};

}  // namespace tumblo
