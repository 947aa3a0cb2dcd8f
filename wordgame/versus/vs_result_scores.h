// The two scores of a finished match, as two bars that share one width.
#pragma once

#include "engine/scene/node.h"
#include "protocol/versus.h"

namespace tumblo {

class VSResultScores {
 public:
  static constexpr int MAX_Width = 850;
  static constexpr int DRAW_Width = 425;

  // Of the player's bar. The opponent's takes the rest.
  static int WidthFor(int meScore, int vsScore);

  void InitPrefab(Ref<Node> root) { _this = root; }
  void SetData(const AgainstUserInfo& me, const AgainstUserInfo& vs);

 private:
  Ref<Node> _this;
};

}  // namespace tumblo
