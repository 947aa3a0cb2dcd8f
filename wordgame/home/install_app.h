// The home screen's panel of promoted apps.
#pragma once

#include "engine/scene/node.h"
#include "online/promotion/install_app_view.h"

namespace tumblo {

// InitPrefab has to run first, since the other methods reach through the panel and list view it
// binds. SetData fills the list without showing the panel; that takes a separate SetVisible(true).
class InstallApp : public Tracked {
 public:
  void InitPrefab(Ref<Node> panel) {
    _this = panel;
    AppView.Init(panel->Child<ListView>("AppView"));
    panel->OnClick("CloseInstalls", {this, [this] { SetVisible(false); }});
  }

  bool IsVisible() const { return _this->IsActive(); }
  void SetVisible(bool visible) { _this->SetActive(visible); }
  void SetData(std::vector<OneAppData> appDatas) { AppView.SetData(std::move(appDatas)); }

 private:
  Ref<Node> _this;
  InstallAppView AppView;
};

}  // namespace tumblo
