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
  void SetData(std::vector<std::string> otherWords);
  void SetVisible(bool visible) { _this->SetActive(visible); }

 private:
  static constexpr int mItemCountPerRow = 3;

  void OnGetItemByIndex(Node& row, int index);
  void SeeWordMeaning(const std::string& word);

  Ref<Node> _this;
  Ref<ListView> mLoopListView;
  std::vector<std::string> mItemDataList;
};

}  // namespace tumblo
