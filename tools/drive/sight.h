// What a player can see of the scene.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace tumblo {

// The objects at and below the root that are active, not faded out, and within the canvas and every clip above
// them, in drawing order.
std::vector<Ref<Node>> VisibleObjects(const Node& root);

// A selector is names joined by "/": the last names the object, the others any of its ancestors, in order. Of
// several visible matches, this is the one drawn last; empty when there is none.
Ref<Node> FindVisible(std::string_view selector);

// The text that the object itself shows; empty when it shows none.
std::string ShownText(const Node& node);

// Where the middle of the object is in the window, in canvas units.
Vec2 CentreOf(const Node& node);
// Whether a press at that point would be meant for the object.
bool Reaches(const Node& node, Vec2 point);
// Whether it takes the pointer, and nothing covers its middle.
bool IsTappable(const Node& node);

}  // namespace tumblo
