// A row of the versus ladder. A challenge takes two taps: one chooses the row, and the next confirms.
#pragma once

#include "engine/scene/node.h"
#include "protocol/versus.h"

namespace tumblo {

class VSRankItem : public Component {
 public:
  static void ClearChoice() { selectIndex = kNone; }

  void SetData(const AgainstUserInfo& entry, int index);

 private:
  static constexpr int kNone = -1;

  void OnAwake() override;
  void ShowChoice();
  void CliclOneVS();
  void GoStartVS();

  static inline int selectIndex = kNone;
  // The object that shows that row, or did: a list uses its objects again.
  static inline Ref<VSRankItem> selectItem;

  AgainstUserInfo playerMsg;
  int thisIndex = kNone;
};

}  // namespace tumblo
