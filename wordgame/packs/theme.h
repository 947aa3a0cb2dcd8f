// The level-pack screen: a row for each series, of which one has a pack open.
#pragma once

#include <vector>

#include "framework/screens/ui_service.h"
#include "wordgame/common/top_bar.h"
#include "wordgame/packs/theme_item.h"

namespace tumblo {

class Theme : public UIService::UI {
 public:
  enum class From { TabBar, Game, Grades };

  // The level whose tile is selected; -1 stands for the next one to play.
  static inline int IN_Theme_Level = -1;

  // Moves the selection on when its level has been won.
  static void FollowWin(int level);

  // After every showing. `from` is where the back button leads.
  void SetData(From from);

 private:
  void OnCreate() override;
  void ScrollToOpenRow();
  void ClickBack();

  TopBar top_bar_;
  std::vector<Ref<ThemeItem>> rows_;
  From fromUI = From::TabBar;
};

}  // namespace tumblo
