/*
 * Lays the words out three to a row in a list view that asks for its rows through
 * OnGetItemByIndex. SetData keeps a pointer to the caller's list and the count at that moment, so
 * words added later need another SetData to appear.
 */
#include "wordgame/meaning/extra_words.h"

#include <utility>

#include "engine/ui/button.h"
#include "wordgame/meaning/meaning.h"

namespace tumblo {

void ExtraWords::InitPrefab(Ref<Node> panel) {
  _this = panel;
  panel->OnClick("CloseExtra", {this, [this] { SetVisible(false); }});
  mLoopListView = panel->Child<ListView>("ExtraView");
  mLoopListView->Init("ItemGrid", {this, &ExtraWords::OnGetItemByIndex});
}

void ExtraWords::SetData(const std::vector<std::string>& otherWords) {
  mItemDataList = &otherWords;
  mListItemTotalCount = static_cast<int>(otherWords.size());
  // Rounds up so that a part-filled row counts: 7 words give (7 + 2) / 3 = 3 rows.
  mLoopListView->SetCount((mListItemTotalCount + mItemCountPerRow - 1) / mItemCountPerRow, true);
  _this->Child("NoWords")->SetActive(otherWords.empty());
}

// The list may have changed since it was handed over: a cell shows only a word that it still holds.
void ExtraWords::OnGetItemByIndex(Node& row, int index) {
  const std::vector<std::string>& words = *mItemDataList;
  for (int slot = 0; slot < mItemCountPerRow; ++slot) {
    const int item = index * mItemCountPerRow + slot;
    const Ref<Node> cell = row.ChildAt(slot);
    // With 7 words, row 2 covers items 6 to 8 and shows only its first cell.
    cell->SetActive(item >= 0 && item < mListItemTotalCount && std::cmp_less(item, words.size()));
    if (!cell->IsActive()) continue;
    cell->Child<Text>("extraWord")->SetText(words[item]);
    Signal<>& clicked = cell->Get<Button>()->clicked;
    // A row can be filled again, so the earlier handler has to go, or one tap would open several
    // words.
    clicked.Clear();
    clicked.Add({this, [this, word = words[item]] { SeeWordMeaning(word); }});
  }
}

void ExtraWords::SeeWordMeaning(const std::string& word) {
  ShowScreen<Meaning>()->SetData({word});
  SetVisible(false);
}

}  // namespace tumblo
