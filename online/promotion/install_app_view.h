// The promoted apps in a recycling list, whose row template "AppItem" is a button that carries <InstallAppItem/>.
#pragma once

#include <vector>

#include "engine/ui/list_view.h"
#include "protocol/promotion.h"

namespace tumblo {

class InstallAppView : public Tracked {
 public:
  void Init(Ref<ListView> listView);
  // The list stays where it is scrolled to.
  void SetData(std::vector<OneAppData> data);
  void ClearView();
  // Null outside the list.
  const OneAppData* GetItemDataByIndex(int index) const;

 private:
  void OnGetItemByIndex(Node& row, int index);

  Ref<ListView> mLoopListView;
  std::vector<OneAppData> mItemDataList;
};

}  // namespace tumblo
