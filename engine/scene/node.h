// A scene object: a named rectangle in a tree, which carries components.
//
// Its parent owns it and everyone else holds a Ref<Node>. Later siblings are drawn over earlier ones, but for a raised
// one, which is drawn over its neighbours.
#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace tumblo {

class Graphic;
class Template;
struct Blueprint;

// What keeps its value when an object changes its parent.
enum class Keep { LocalPlace, PlaceOnScreen };

class Node final : public Tracked {
 public:
  // An empty object of size 0; without a parent, at the top of the scene.
  static Ref<Node> Create(std::string name, Ref<Node> parent = {});
  ~Node() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  // The names from the top of the scene down to it, joined by "/".
  std::string Path() const;

  // --- The tree

  // An object at the top of the scene has the canvas as its parent.
  Ref<Node> Parent() const { return parent_; }
  // Becomes the last child; with an empty parent, an object at the top of the scene.
  void SetParent(Ref<Node> parent, Keep keep = Keep::LocalPlace);
  // A copy of the list, so the tree may change while it is walked.
  std::vector<Ref<Node>> Children() const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Ref<Node> ChildAt(int index) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToFront();  // drawn over its siblings
  void MoveToBack() { SetSiblingIndex(0); }
  // While raised it is drawn over its siblings, whatever their order, so that something may swell over its neighbours
  // for a moment; but not over a later one that stretches over their parent, such as a dim, a mask or a pop-up's
  // layer. Layouts and the pointer keep to the order of the tree. Each Raise is undone by one Lower.
  void Raise() { ++raised_; }
  void Lower() { raised_ -= raised_ > 0 ? 1 : 0; }
  bool IsRaised() const { return raised_ > 0; }
  bool IsInside(const Node& ancestor) const;  // or is that object itself

  // --- Finding. Hidden objects are found too.

  // The object at exactly this path of names below it; empty when there is none.
  Ref<Node> Find(std::string_view path) const;
  // The same, but each name of the path may lie any number of levels down; the shallowest match wins.
  Ref<Node> Search(std::string_view path) const;
  // Search for something that has to be there: a miss is logged as an error. This is how screens bind their objects.
  Ref<Node> Child(std::string_view path) const;
  // The T of the shallowest match that has one.
  template <class T>
  Ref<T> Child(std::string_view path) const {
    const Ref<Node> found = Require(path, [](const Node& node) { return bool(node.Get<T>()); });
    return found ? found->Get<T>() : Ref<T>();
  }
  // Adds a listener to the button that Child<Button>(path) finds, and returns that button's object.
  Ref<Node> OnClick(std::string_view path, Action action) const;
  // One of the objects that this object's template lists under <templates>.
  Template FindTemplate(std::string_view name) const;

  // --- Components

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
  }
  // Every T on it and below it, in drawing order.
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> all;
    Walk([&](const Node& node) {
      if (Ref<T> match = node.Get<T>()) all.push_back(match);
    });
    return all;
  }
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    const Ref<T> added = *component;
    Attach(std::move(component)).Wake();
    return added;
  }

  // --- Being there

  void SetActive(bool active);
  bool IsActive() const { return active_; }
  bool IsActiveInScene() const { return active_in_scene_; }
  // A holder parks what lies under it: still active, but not drawn, hit or simulated. Pools keep their items so.
  void SetHolder(bool holder);
  bool IsParked() const { return parked_; }
  bool IsVisible() const { return active_in_scene_ && !parked_; }

  // For an object at the top of the scene: it survives scene loads.
  void KeepAcrossScenes() { kept_ = true; }
  // For an object at the top of the scene: it is drawn over all of a lower order, whichever came first.
  void SetOrder(int order);
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  void Destroy();  // at the end of the frame
  // Every Ref to it ends now. Its memory stays until the end of the frame, so its own code may call this.
  void DestroyNow();

  // --- Its place. The anchors are points of the parent's rectangle, (0, 0) bottom left to (1, 1) top right.

  // Its pivot, measured from the parent's pivot.
  Vec2 Position() const;
  void SetPosition(Vec2 position);
  void SetX(float x) { SetPosition({x, Position().y}); }
  void SetY(float y) { SetPosition({Position().x, y}); }
  // Its pivot, measured from its anchors.
  Vec2 AnchoredPosition() const { return anchored_position_; }
  void SetAnchoredPosition(Vec2 position);
  // Its pivot, measured from the middle of the canvas.
  Vec2 CanvasPosition() const { return ToCanvas().origin; }
  void SetCanvasPosition(Vec2 position);

  Vec2 Size() const;
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, Size().y}); }
  void SetHeight(float height) { SetSize({Size().x, height}); }
  // What its size adds to the span between its anchors.
  Vec2 SizeDelta() const { return size_delta_; }
  void SetSizeDelta(Vec2 delta);
  Vec2 AnchorMin() const { return anchor_min_; }
  Vec2 AnchorMax() const { return anchor_max_; }
  bool StretchesX() const { return anchor_min_.x != anchor_max_.x; }
  bool StretchesY() const { return anchor_min_.y != anchor_max_.y; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);

  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees);
  void Rotate(float degrees);
  // A moment's swelling over its scale, as a pressed button's, about a point of its own (in its units, from its
  // pivot). It shows, and is hit, but layouts and Position, Size and Scale do not count it.
  void SetSwell(float factor, Vec2 centre = {});
  float Swell() const { return swell_; }

  // Its rectangle around its own pivot.
  Rect LocalRect() const { return {-(Size() * pivot_), Size()}; }
  Rect CanvasBounds() const { return ToCanvas().Bounds(LocalRect()); }
  const Transform& ToCanvas() const;
  // A canvas point, measured from its pivot in its own units.
  Vec2 FromCanvas(Vec2 point) const;
  // The part of the canvas that it can be seen in: the view, cut by each ancestor that clips. Empty when they do not
  // meet.
  Rect VisibleArea() const;

  // --- Its look

  // Multiplies into everything below it.
  float Opacity() const { return opacity_; }
  void SetOpacity(float opacity) { opacity_ = opacity; }
  // Whether what lies below it is drawn and hit only inside its rectangle.
  bool Clips() const { return clips_; }
  void SetClips(bool clips) { clips_ = clips; }

  // --- For the engine's own walks, during which the tree must not change

  std::span<const std::unique_ptr<Node>> OwnedChildren() const { return children_; }
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }
  // The first of its components that draws; null when none does.
  Graphic* Drawing() const { return drawing_; }
  // Changes whenever ToCanvas() or Size() may have.
  std::uint32_t PlacementVersion() const;
  // Its children, from the one drawn first to the one drawn last.
  template <class Visit>
  void VisitInDrawingOrder(Visit&& visit) const {
    std::size_t raised_from = children_.size();  // the first of those that wait for their turn
    const auto visit_raised = [&](std::size_t until) {
      for (std::size_t i = raised_from; i < until; ++i) {
        if (children_[i]->IsRaised()) visit(*children_[i]);
      }
      raised_from = children_.size();
    };
    for (std::size_t i = 0; i < children_.size(); ++i) {
      Node& child = *children_[i];
      if (child.IsRaised()) {
        raised_from = std::min(raised_from, i);
        continue;
      }
      if (raised_from < i && child.StretchesX() && child.StretchesY()) visit_raised(i);
      visit(child);
    }
    visit_raised(children_.size());
  }
  template <class Visit>
  void Walk(Visit&& visit) const {
    visit(*this);
    for (const auto& child : children_) child->Walk(visit);
  }

 private:
  friend class Component;
  friend class Scene;
  friend class Template;
  friend class Tween;

  using Filter = bool (*)(const Node&);

  explicit Node(std::string name);

  Node* SearchFor(std::string_view path, Filter filter) const;
  Ref<Node> Require(std::string_view path, Filter filter) const;
  Component& Attach(std::unique_ptr<Component> component);
  void DestroyComponent(Component& component);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void SortChildrenByOrder();
  void InheritState();
  void RefreshState();
  void EndLives();
  Vec2 AnchorPoint() const;
  void Invalidate();
  void RefreshPlacement() const;

  std::string name_;
  std::string tag_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const Blueprint> blueprint_;
  Graphic* drawing_ = nullptr;

  Vec2 anchor_min_{0.5f, 0.5f};
  Vec2 anchor_max_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchored_position_;
  Vec2 size_delta_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  float swell_ = 1;
  Vec2 swell_centre_;
  float opacity_ = 1;
  int layer_ = 0;
  int order_ = 0;
  int raised_ = 0;
  int code_tweens_ = 0;  // that code started on it and that have not ended, so that most objects have none to kill

  bool active_ = true;
  bool active_in_scene_ = true;
  bool holder_ = false;
  bool parked_ = false;
  bool clips_ = false;
  bool kept_ = false;
  bool dying_ = false;

  // Worked out when asked for. A stale object has only stale objects below it.
  mutable bool stale_ = true;
  mutable std::uint32_t placement_version_ = 0;
  mutable Vec2 size_;
  mutable Transform to_canvas_;
};

}  // namespace tumblo
