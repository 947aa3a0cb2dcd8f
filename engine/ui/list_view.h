// A vertical list that makes only the rows in view, and uses them again as it scrolls.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"

namespace tumblo {

class ListView : public ScrollView {
 public:
  // Rows are copies of the object of that name under the list's <templates>. `bind` fills a row for an index.
  void Init(std::string_view row_template, Callback<Node&, int> bind);
  // Also binds the rows in view again.
  void SetCount(int count, bool back_to_top = false);
  void Refresh();

 private:
  static constexpr int kUnbound = -1;

  struct Slot {
    Ref<Node> row;
    int index = kUnbound;
  };

  void Configure(const Attributes& attributes) override;
  void OnLayout() override;
  void AddSlot();
  void ShowRowsInView();
  void Bind(Slot& slot, int index);

  Template row_template_;
  Callback<Node&, int> bind_;
  std::vector<Slot> slots_;  // an index always takes the slot at index % size, so a row in view keeps its object
  int count_ = 0;
  float row_height_ = 0;
  float spacing_ = 0;
  float top_padding_ = 0;
  float bottom_padding_ = 0;
  bool binding_ = false;
};

}  // namespace tumblo
