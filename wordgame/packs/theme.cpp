/*
 * Fills the level-pack screen with one pooled row per series and scrolls to the row that has a
 * pack open. The rows are taken once, in OnCreate, and refilled by SetData at each showing. The
 * selection lives in statics that outlast a showing and that the rows read while they are filled,
 * so SetData settles the level first.
 */
#include "wordgame/packs/theme.h"

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/saturate.h"
#include "online/events/log_event_type.h"
#include "wordgame/common/notch.h"
#include "wordgame/common/routes.h"
#include "wordgame/word_zone.h"

namespace tumblo {

void Theme::FollowWin(int level) {
  if (level != IN_Theme_Level) return;
  IN_Theme_Level = SaturatedSum(IN_Theme_Level, 1);
  // After the very last level, the last pack stays open.
  if (const SingleTheme* pack = WordZone::FindPack(IN_Theme_Level)) ThemeItem::SHOW_Item_StartLevel = pack->start_level;
}

void Theme::OnCreate() {
  layer = Layer::ChessUILayer;
  OnClick("back", {this, &Theme::ClickBack});
  top_bar_.Bind(Child("Top"), LogEventType::Theme_Click_Diamond, LogEventType::Theme_Click_Token);
  top_bar_.FollowAmounts();
  ShortenForNotch(Child("ThemeView"));
  // SetData pairs row i with series i through at(), so the list must not get shorter after this.
  for (std::size_t i = 0; i < WordZone::wholeTheme.easy.size(); ++i) {
    const Ref<ThemeItem> row = rows_.emplace_back(ThemeItem::Take(Child("ThemesContent")));
    row->OnSelect = {Child("Loading"), &Node::SetActive};
  }
}

void Theme::SetData(From from) {
  fromUI = from;
  // With PassLevel 41, level 42 is selected.
  if (IN_Theme_Level == -1) IN_Theme_Level = WordZone::PassLevel + 1;
  Child("Loading")->SetActive(false);
  for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i]->SetNData(WordZone::wholeTheme.easy.at(i));
  ScrollToOpenRow();
}

void Theme::ScrollToOpenRow() {
  if (!ThemeItem::SHOW_Item) return;
  // Filling the rows has just changed their heights, and the sizes and the position below are read
  // from the layout.
  Layout::Arrange(*mPrefab);
  const Ref<ScrollView> view = Child<ScrollView>("ThemeView");
  const float range = view->Content()->Size().y - view->Object().Size().y;
  const float offset = -ThemeItem::SHOW_Item->getThis()->Position().y;
  view->StopMovement();
  // Content of 2000 in a view of 1500 scrolls by 500 at most, so an offset of 700 stops there.
  // Content shorter than the view gives a negative range, which the outer max turns into 0.
  view->Content()->SetAnchoredPosition({0, std::max(std::min(offset, range), 0.f)});
}

void Theme::ClickBack() {
  if (fromUI == From::TabBar) {
    ReturnHome();
  } else {
    UIService::Instance().Get<Screen>(fromUI == From::Game ? "MainGame" : "UpGrade")->Show(true);
  }
  HideScreen<Theme>();
}

}  // namespace tumblo
