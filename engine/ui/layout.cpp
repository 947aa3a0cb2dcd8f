#include "engine/ui/layout.h"

#include <ranges>

#include "engine/graphics/text.h"
#include "engine/scene/attributes.h"
#include "engine/scene/node.h"

namespace tumblo {
namespace {

TEMPLATE_COMPONENT(Row);
TEMPLATE_COMPONENT(Column);
TEMPLATE_COMPONENT(Grid);

auto ActiveChildren(const Node& node) {
  return node.OwnedChildren() | std::views::filter([](const auto& child) { return child->IsActive(); });
}

// Along an axis on which it stretches, a child stays where its margins put it. Nothing is touched that is in place.
void PlaceCorner(Node& child, Vec2 bottom_left) {
  const Vec2 now = child.Position();
  const Vec2 wanted = bottom_left + child.Size() * child.Pivot();
  const Vec2 position(child.StretchesX() ? now.x : wanted.x, child.StretchesY() ? now.y : wanted.y);
  if ((position - now).Length() > 0.001f) child.SetPosition(position);
}

}  // namespace

void Layout::Configure(const Attributes& attributes) {
  attributes.Read("spacing", spacing_);
  ReadEdges(attributes, "padding", padding_);
  ReadAlignment(attributes, "align", align_);
  attributes.Read("fit", fit_);
}

void Layout::Arrange(Node& root) {
  for (const auto& child : ActiveChildren(root)) Arrange(*child);
  Settle(root);
}

// The children's sizes come first, so nested layouts are right within one frame in whatever order they are called.
void Layout::Settle(Node& node) {
  if (const Ref<Text> text = node.Get<Text>()) text->Grow();
  const Ref<Layout> layout = node.Get<Layout>();
  if (!layout || !layout->IsEnabled()) return;
  for (const auto& child : ActiveChildren(node)) Settle(*child);
  layout->PlaceChildren();
}

Rect Layout::MakeRoom(Vec2 needed, bool fits_width, bool fits_height) {
  Node& object = Object();
  Vec2 size = object.Size();
  if (fits_width && !object.StretchesX()) size.x = needed.x + padding_.Sum().x;
  if (fits_height && !object.StretchesY()) size.y = needed.y + padding_.Sum().y;
  if (size != object.Size()) object.SetSize(size);
  return padding_.Inside(object.LocalRect());
}

void LineLayout::Configure(const Attributes& attributes) {
  Layout::Configure(attributes);
  fits_across_ = fit_ && (direction_.x != 0 ? Object().SizeDelta().y : Object().SizeDelta().x) == 0;
}

void LineLayout::PlaceChildren() {
  const bool is_row = direction_.x != 0;
  const Vec2 along = direction_ * direction_;
  const Vec2 across(along.y, along.x);
  const float spacing = Dot(spacing_, along);

  float length = -spacing;
  float thickness = 0;
  for (const auto& child : ActiveChildren(Object())) {
    length += Dot(child->Size(), along) + spacing;
    if (!(is_row ? child->StretchesY() : child->StretchesX()))
      thickness = std::max(thickness, Dot(child->Size(), across));
  }
  length = std::max(length, 0.f);
  const Rect room =
      MakeRoom(along * length + across * thickness, is_row ? fit_ : fits_across_, is_row ? fits_across_ : fit_);

  // From the left end of a row, or the top end of a column.
  float cursor = Dot(room.min + (room.size - along * length) * align_, along) + (is_row ? 0 : length);
  for (const auto& child : ActiveChildren(Object())) {
    const Vec2 size = child->Size();
    const Vec2 aligned = room.min + (room.size - size) * align_;
    PlaceCorner(*child, is_row ? Vec2(cursor, aligned.y) : Vec2(aligned.x, cursor - size.y));
    cursor += Dot(size + spacing_, direction_);
  }
}

void Grid::Configure(const Attributes& attributes) {
  Layout::Configure(attributes);
  attributes.Read("columns", columns_);
  attributes.Read("cell", cell_);
  if (Rect{{}, cell_ + spacing_}.IsEmpty()) attributes.FailOn("cell", "has to be more than 0");
}

void Grid::PlaceChildren() {
  const Vec2 pitch = cell_ + spacing_;
  const auto count = static_cast<int>(std::ranges::distance(ActiveChildren(Object())));
  const int columns = columns_ > 0
                          ? columns_
                          : std::max(1, static_cast<int>((MakeRoom({}, false, false).size.x + spacing_.x) / pitch.x));
  const Vec2 needed = count == 0 ? Vec2() : Vec2(columns, (count + columns - 1) / columns) * pitch - spacing_;
  const Rect room = MakeRoom(needed, fit_ && Object().SizeDelta().x < needed.x && columns_ > 0, fit_);

  const Vec2 first = room.min + (room.size - needed) * align_ + Vec2(0, needed.y - cell_.y);
  int index = 0;
  for (const auto& child : ActiveChildren(Object())) {
    if (child->Size() != cell_) child->SetSize(cell_);
    PlaceCorner(*child, first + Vec2(index % columns, -(index / columns)) * pitch);
    ++index;
  }
}

}  // namespace tumblo
