/*
 * Keeps one tab marked at a time. A tap goes through ClickToggle and reaches the listener, while
 * SetState only moves the mark.
 */
#include "wordgame/common/rank_toggle.h"

#include "engine/ui/button.h"

namespace tumblo {

void RankToggle::InitPrefab(Ref<Node> row) {
  for (int id = 0; id < row->ChildCount(); ++id) {
    row->ChildAt(id)->Get<Button>()->clicked.Add({this, [this, id] { ClickToggle(id); }});
    TrueUIs.push_back(row->ChildAt(id)->Child("true"));
  }
}

void RankToggle::SetState(int state) {
  for (int id = 0; id < std::ssize(TrueUIs); ++id) TrueUIs[id]->SetActive(id == state);
  nowState = state;
}

int RankToggle::GetState() {
  if (nowState == kNone) SetState(0);
  return nowState;
}

void RankToggle::ClickToggle(int id) {
  if (id == nowState) return;
  // Set before the call, so a listener that asks GetState gets the new tab.
  SetState(id);
  ToggleTrue(id);
}

}  // namespace tumblo
