// Components that arrange their object's active children, from the top left, in every frame that it is visible.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/spacing.h"

namespace tumblo {

class Layout : public Component {
 public:
  // Arranges everything at and below the object now, for code that needs the places within the frame.
  static void Arrange(Node& root);
  // Only the object, and what its size depends on.
  static void Settle(Node& node);

 protected:
  void Configure(const Attributes& attributes) override;

  // Makes room for children that together take that size, and returns the rectangle inside the padding.
  Rect MakeRoom(Vec2 needed, bool fits_width, bool fits_height);

  Vec2 spacing_;
  Vec2 align_{0, 1};
  bool fit_ = false;

 private:
  void OnLayout() override { Settle(Object()); }
  virtual void PlaceChildren() = 0;

  Edges padding_;
};

// Children one after another, each with its own size.
class LineLayout : public Layout {
 protected:
  explicit LineLayout(Vec2 direction) : direction_(direction) {}

 private:
  void Configure(const Attributes& attributes) override;
  void PlaceChildren() override;

  Vec2 direction_;
  bool fits_across_ = false;
};

class Row : public LineLayout {
 public:
  Row() : LineLayout({1, 0}) {}
};

class Column : public LineLayout {
 public:
  Column() : LineLayout({0, -1}) {}
};

class Grid : public Layout {
 private:
  void Configure(const Attributes& attributes) override;
  void PlaceChildren() override;

  int columns_ = 0;  // as many as fit
  Vec2 cell_{100, 100};
};

}  // namespace tumblo
