// The play screen's list of the bonus words found so far. A tap on one opens its meaning.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/list_view.h"

namespace tumblo {

class ExtraWords : public Tracked {
 public:
  void InitPrefab(Ref<Node> panel);
  // Shows the words of the caller's list, which has to last as long as the panel: its rows follow the list as it
  // changes.
  void SetData(const std::vector<std::string>& otherWords);
  void SetVisible(bool visible) { _this->SetActive(visible); }

 private:
  static constexpr int mItemCountPerRow = 3;

  void OnGetItemByIndex(Node& row, int index);
  void SeeWordMeaning(const std::string& word);

  Ref<Node> _this;
  Ref<ListView> mLoopListView;
  static inline const std::vector<std::string> kNoWords;
  const std::vector<std::string>* mItemDataList = &kNoWords;
  int mListItemTotalCount = 0;
};

}  // namespace tumblo
