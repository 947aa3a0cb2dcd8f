// The screen that lists the maker's other games.
#pragma once

#include "balldrop/menus/board_screen.h"
#include "online/events/tumblo_event_report.h"
#include "online/events/tumblo_event_type.h"
#include "online/promotion/install_app_view.h"

namespace tumblo {

// Opened from the More menu, which shows the screen first and hands over the list afterwards,
// because it passes data only to a screen that is active.
class TumbloMGamesCtrl : public BoardScreen<TumbloMGamesCtrl> {
 public:
  void InitUI(Ref<Node> screen) {
    _this = screen;
    screen->OnClick("Back", {this, &TumbloMGamesCtrl::ClickClose});
    AppView.Init(screen->Child<ListView>("AppView"));
  }

  void ShowMGamesUI() {
    TumbloEventReport::Instance().UIShowEvent(TumbloEventType::Event_InstallGames);
    SetEnable(true);
  }
  void SetData(const std::vector<OneAppData>& appDatas) { AppView.SetData(appDatas); }
  // Before InitUI there is no node, and the first test makes the answer false instead of reaching
  // through an empty reference.
  bool ActiveSelf() const { return _this && _this->IsActive(); }

 private:
  void ClickClose() { Leave(true); }

  InstallAppView AppView;
};

}  // namespace tumblo
