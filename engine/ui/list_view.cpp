#include "engine/ui/list_view.h"

#include <algorithm>

#include "engine/scene/attributes.h"
#include "engine/scene/node.h"

namespace tumblo {

TEMPLATE_COMPONENT(ListView);

void ListView::Configure(const Attributes& attributes) {
  if (!Object().Find("Content")) {
    const Ref<Node> content = Node::Create("Content", Object());
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5, 1});
    content->MoveToBack();
  }
  ScrollView::Configure(attributes);
  if (attributes.Get<std::string>("direction") == "horizontal") attributes.FailOn("direction", "is vertical in a list");
  attributes.Read("spacing", spacing_);
  const auto padding = attributes.Get<Vec2>("padding");
  top_padding_ = padding.x;
  bottom_padding_ = padding.y;
}

void ListView::Init(std::string_view row_template, Callback<Node&, int> bind) {
  for (const Slot& slot : std::exchange(slots_, {})) {
    if (slot.row) slot.row->DestroyNow();
  }
  bind_ = std::move(bind);
  row_template_ = Object().FindTemplate(row_template);
  if (!row_template_) return;
  AddSlot();
  row_height_ = slots_.front().row->Size().y;
  if (row_height_ + spacing_ < 1) {
    row_template_ = {};
    return Log::Error("The row \"{}\" of {} has no height", row_template, Object().Path());
  }
  SetCount(count_);
}

void ListView::SetCount(int count, bool back_to_top) {
  count_ = std::max(count, 0);
  const float offset = Offset();
  const float rows = std::max(0.f, static_cast<float>(count_) * (row_height_ + spacing_) - spacing_);

  Content()->SetHeight(top_padding_ + rows + bottom_padding_);
  SetOffset(std::min(offset, Range()));
  if (back_to_top) SetNormalizedPosition({0, 1});
  Refresh();
}

void ListView::Refresh() {
  for (Slot& slot : slots_) slot.index = kUnbound;
  ShowRowsInView();
}

void ListView::OnLayout() {
  ScrollView::OnLayout();
  ShowRowsInView();
}

void ListView::AddSlot() {
  const Ref<Node> row = row_template_.Instantiate(Content());
  row->SetActive(false);
  slots_.push_back({row});
}

void ListView::ShowRowsInView() {
  // Whatever a binder changes in the list is taken up in the next frame.
  if (!row_template_ || !Content() || binding_) return;
  const float pitch = row_height_ + spacing_;
  const int first = static_cast<int>(std::clamp((Offset() - top_padding_) / pitch, 0.f, static_cast<float>(count_)));
  const int most_in_view = std::min(count_, static_cast<int>(std::ceil(Object().Size().y / pitch)) + 1);
  while (std::ssize(slots_) < most_in_view) AddSlot();

  binding_ = true;
  const int slot_count = static_cast<int>(slots_.size());
  for (int index = first; index < first + slot_count && std::ssize(slots_) == slot_count; ++index) {
    Slot& slot = slots_[index % slot_count];
    if (!slot.row) continue;
    if (index >= count_) {
      slot.index = kUnbound;
      slot.row->SetActive(false);
    } else if (slot.index != index) {
      Bind(slot, index);
    }
  }
  binding_ = false;
}

void ListView::Bind(Slot& slot, int index) {
  slot.index = index;
  Node& row = *slot.row;
  const float top =
      Content()->LocalRect().Max().y - top_padding_ - static_cast<float>(index) * (row_height_ + spacing_);
  row.SetY(top - row.LocalRect().Max().y);
  row.SetActive(true);
  Guard("list row", [&] { bind_(row, index); });
}

}  // namespace tumblo
