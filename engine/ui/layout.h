// Components that arrange their object's active children, from the top left, in every frame that it is visible.
#pragma once

#include "engine/scene/component.h"

namespace tumblo {

class Layout : public Component {
 public:
  // Arranges everything at and below the object now, for code that needs the places within the frame.
  static void Arrange(Node& root);
};

class Row : public Layout {};
class Column : public Layout {};
class Grid : public Layout {};

}  // namespace tumblo
