// A row of tabs. Each child of its object is a button, whose own child "true" marks it as chosen.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace tumblo {

class RankToggle : public Tracked {
 public:
  // Hears of a tap on any tab but the chosen one.
  Callback<int> ToggleTrue;

  void InitPrefab(Ref<Node> row);
  void SetState(int state);
  // The first tab is chosen now, if none was.
  int GetState();

 private:
  static constexpr int kNone = -1;

  void ClickToggle(int id);

  std::vector<Ref<Node>> TrueUIs;
  int nowState = kNone;
};

}  // namespace tumblo
