// A vertical list that makes only the rows in view, and uses them again as it scrolls.
#pragma once

#include <string_view>

#include "engine/ui/scroll_view.h"

namespace tumblo {

class ListView : public ScrollView {
 public:
  // Rows are copies of the object of that name under the list's <templates>. `bind` fills a row for an index.
  void Init(std::string_view row_template, Callback<Node&, int> bind);
  // Also binds the rows in view again.
  void SetCount(int count, bool back_to_top = false);
  void Refresh();
};

}  // namespace tumblo
