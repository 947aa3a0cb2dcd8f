/*
 * Works out what can be seen by walking the canvas afresh, with no list kept between calls.
 * FindVisible searches the result of VisibleObjects from its end, where the objects drawn last
 * stand. Reaches adds the hit test that presses go by, and IsTappable applies it to an object's
 * centre.
 */
#include "tools/drive/sight.h"

#include "engine/graphics/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer_area.h"

namespace tumblo {
namespace {

void CollectVisible(Node& node, std::vector<Ref<Node>>& visible) {
  // A hidden, faded or flattened node ends the walk here, children and all. One merely outside the
  // clip does not, since a child may reach back into view.
  if (!node.IsVisible() || node.Opacity() <= 0 || !node.ToCanvas().Inverse()) return;
  const Vec2 seen = node.VisibleArea().Overlap(node.CanvasBounds()).size;
  if (node.Parent() && seen.x >= 0 && seen.y >= 0) visible.emplace_back(node);
  for (const auto& child : node.OwnedChildren()) CollectVisible(*child, visible);
}

// For "a/b/c" the node must be named c, and some ancestor must match "a/b" in turn; other names in
// between are passed over.
bool Matches(const Node& node, std::string_view selector) {
  const std::size_t slash = selector.rfind('/');
  if (node.Name() != selector.substr(slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  for (Ref<Node> ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent()) {
    if (Matches(*ancestor, selector.substr(0, slash))) return true;
  }
  return false;
}

}  // namespace

std::vector<Ref<Node>> VisibleObjects(const Node& root) {
  std::vector<Ref<Node>> visible;
  CollectVisible(Scene::Canvas(), visible);
  std::erase_if(visible, [&](const Ref<Node>& node) { return !node->IsInside(root); });
  return visible;
}

Ref<Node> FindVisible(std::string_view selector) {
  const std::vector<Ref<Node>> visible = VisibleObjects(Scene::Canvas());
  const auto found =
      std::find_if(visible.rbegin(), visible.rend(), [&](const Ref<Node>& node) { return Matches(*node, selector); });
  return found == visible.rend() ? Ref<Node>() : *found;
}

std::string ShownText(const Node& node) {
  const Ref<Text> text = node.Get<Text>();
  return text && text->IsLive() ? text->ShownText() : std::string();
}

Vec2 CentreOf(const Node& node) { return node.CanvasBounds().Centre(); }

bool Reaches(const Node& node, Vec2 point) {
  if (!node.VisibleArea().Contains(point)) return false;
  // A label is tapped through the button around it.
  const Ref<Node> hit = Input::HitTest(point);
  // With no hit nothing is in the way, so the point counts as reached.
  return !hit || hit->IsInside(node) || node.IsInside(*hit);
}

bool IsTappable(const Node& node) {
  const Ref<PointerHandler> handler = node.Get<PointerHandler>();
  return handler && handler->IsLive() && Reaches(node, CentreOf(node));
}

}  // namespace tumblo
