// Turns a sideways scroll view into pages: the least swipe sends it on to the next one, and it takes no other until
// it has come to rest.
#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"

namespace tumblo {

class Pager : public Tracked {
 public:
  // As it sets off for a page, and as it arrives there.
  Callback<int> turning;
  Callback<int> arrived;

  // `places` has the content's x for each page, from 0 to the end of the view's range. It starts at `page`.
  void Bind(Ref<ScrollView> view, std::vector<float> places, int page);
  int Page() const { return page_; }
  void TakeSwipes(bool take) { view_->SetEnabled(take); }

 private:
  void OnScrollDrag(Vec2 pos);
  void Arrive();

  Ref<ScrollView> view_;
  std::vector<float> places_;
  int page_ = 0;
  float oldPos = 0;
};

}  // namespace tumblo
