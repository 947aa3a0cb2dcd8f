// A leaderboard as it is shown: the list, and the player's own row below it.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/list_view.h"
#include "protocol/leaderboard.h"

namespace tumblo {

class RankView : public Tracked {
 public:
  // Binds "RankView" and "MeView".
  void Init(Ref<Node> screen);
  void SetData(const LeaderboardBackData& data);
  void ClearView();

 private:
  void OnGetItemByIndex(Node& row, int index);

  Ref<ListView> list_;
  Ref<Node> MeView;
  std::vector<LeaderboardPlayer> mItemDataList;
};

}  // namespace tumblo
