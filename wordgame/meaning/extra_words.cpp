#include "wordgame/meaning/extra_words.h"

#include "engine/ui/button.h"
#include "wordgame/meaning/meaning.h"

namespace tumblo {

void ExtraWords::InitPrefab(Ref<Node> panel) {
  _this = panel;
  panel->OnClick("CloseExtra", {this, [this] { SetVisible(false); }});
  mLoopListView = panel->Child<ListView>("ExtraView");
  mLoopListView->Init("ItemGrid", {this, &ExtraWords::OnGetItemByIndex});
}

void ExtraWords::SetData(std::vector<std::string> otherWords) {
  mItemDataList = std::move(otherWords);
  const auto mListItemTotalCount = static_cast<int>(mItemDataList.size());
  mLoopListView->SetCount((mListItemTotalCount + mItemCountPerRow - 1) / mItemCountPerRow, true);
  _this->Child("NoWords")->SetActive(mItemDataList.empty());
}

void ExtraWords::OnGetItemByIndex(Node& row, int index) {
  for (int slot = 0; slot < mItemCountPerRow; ++slot) {
    const std::size_t item = index * mItemCountPerRow + slot;
    const Ref<Node> cell = row.ChildAt(slot);
    cell->SetActive(item < mItemDataList.size());
    if (!cell->IsActive()) continue;
    cell->Child<Text>("extraWord")->SetText(mItemDataList[item]);
    Signal<>& clicked = cell->Get<Button>()->clicked;
    clicked.Clear();
    clicked.Add({this, [this, word = mItemDataList[item]] { SeeWordMeaning(word); }});
  }
}

void ExtraWords::SeeWordMeaning(const std::string& word) {
  ShowScreen<Meaning>()->SetData({word});
  SetVisible(false);
}

}  // namespace tumblo
