// The versus ladder, from which the player may challenge anyone who stands higher.
#pragma once

#include <vector>

#include "engine/ui/list_view.h"
#include "framework/screens/ui_service.h"
#include "protocol/versus.h"
#include "wordgame/common/rank_toggle.h"

namespace tumblo {

class VSRanks : public UIService::UI {
 public:
  // Shows it, and fills it as soon as there are data.
  static void Open();

 private:
  void OnCreate() override;
  void OnShow(bool shown) override;
  void SetData(const VSBaseData& vsData);
  void ConditionsChanges(int select);
  void OnGetItemByIndex(Node& row, int index);
  void ClickClose();

  RankToggle rankConditions;
  Ref<ListView> vSRanksView;
  std::vector<AgainstUserInfo> userRanks;
};

}  // namespace tumblo
