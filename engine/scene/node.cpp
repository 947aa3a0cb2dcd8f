/*
 * Keeps a tree of owned objects and derives two kinds of state from it. Placement is lazy: setters
 * call Invalidate, which marks everything below as stale, and RefreshPlacement works it out again
 * from the parent once a size or transform is asked for. Being active or parked is settled at
 * once: RefreshState passes the flags down and then tells the components. Detach and Adopt move
 * ownership only, so their callers have to bring both kinds of state up to date.
 */
#include "engine/scene/node.h"

#include "engine/graphics/graphic.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"

namespace tumblo {
namespace {

// Splits "a/b/c" into "a" and "b/c".
std::pair<std::string_view, std::string_view> SplitFirstName(std::string_view path) {
  const std::size_t slash = path.find('/');
  if (slash == std::string_view::npos) return {path, {}};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

bool Any(const Node&) { return true; }

}  // namespace

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  Node& created = (parent ? *parent : Scene::Canvas()).Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
  // A new object has no components or children to tell, so setting its own flags is enough.
  created.InheritState();
  return created;
}

Node::Node(std::string name) : name_(std::move(name)) { Scene::CountObject(1); }

Node::~Node() { Scene::CountObject(-1); }

// The root's name is left out: b under a under the root gives "a/b".
std::string Node::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + '/' + name_ : name_; }

void Node::SetParent(Ref<Node> parent, Keep keep) {
  Node& target = parent ? *parent : Scene::Canvas();
  if (dying_) return;
  // Also true when the target is this object. It has to be tested before Detach, or the object
  // would end up owning itself.
  if (target.IsInside(*this)) {
    Log::Error("{} cannot become a child of {}", Path(), target.Path());
    return;
  }
  // Taken while the old parent is still there, since the transform is built on it.
  const Transform before = ToCanvas();
  target.Adopt(Detach());
  Invalidate();
  const std::optional<Transform> into_parent = target.ToCanvas().Inverse();
  // When the new parent's transform has no inverse, the local values stay as they were.
  if (keep == Keep::PlaceOnScreen && into_parent) {
    const Transform local = *into_parent * before;
    SetPosition(local.origin);
    SetRotation(local.Degrees());
    SetScale(local.Scale());
  }
  RefreshState();
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(*child);
  return children;
}

Ref<Node> Node::ChildAt(int index) const {
  return index >= 0 && index < ChildCount() ? children_[static_cast<std::size_t>(index)].get() : nullptr;
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  const auto from = parent_->children_.begin() + SiblingIndex();
  const auto to = parent_->children_.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
  // The objects between the two places shift by one. In a b c d, moving a to 2 gives b c a d, and
  // moving d to 1 gives a d b c.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  // At the top of the scene the order outranks the index, so the object may settle elsewhere than
  // asked.
  parent_->SortChildrenByOrder();
}

void Node::MoveToFront() {
  if (parent_) SetSiblingIndex(parent_->ChildCount());
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

Ref<Node> Node::Find(std::string_view path) const {
  const auto [name, rest] = SplitFirstName(path);
  for (const auto& child : children_) {
    if (child->name_ != name) continue;
    // Siblings may share a name, so when the rest of the path is missing under one, the next is
    // tried.
    if (const Ref<Node> found = rest.empty() ? *child : child->Find(rest)) return found;
  }
  return {};
}

Ref<Node> Node::Search(std::string_view path) const { return SearchFor(path, Any); }

Ref<Node> Node::Child(std::string_view path) const { return Require(path, Any); }

Ref<Node> Node::OnClick(std::string_view path, Action action) const {
  const Ref<Button> button = Child<Button>(path);
  if (!button) return {};
  button->clicked.Add(std::move(action));
  return button->Object();
}

// Goes level by level. For "a/b", the first a met is searched to its full depth before the walk
// goes on, so a b deep under a shallow a wins over one right under a deeper a.
Node* Node::SearchFor(std::string_view path, Filter filter) const {
  const auto [name, rest] = SplitFirstName(path);
  std::vector<const Node*> queue{this};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->children_) {
      if (child->name_ == name) {
        if (rest.empty() && filter(*child)) return child.get();
        if (Node* found = rest.empty() ? nullptr : child->SearchFor(rest, filter)) return found;
      }
      // A child whose name matched is queued too, since another of that name may lie below it.
      if (!child->children_.empty()) queue.push_back(child.get());
    }
  }
  return nullptr;
}

Ref<Node> Node::Require(std::string_view path, Filter filter) const {
  Node* found = SearchFor(path, filter);
  if (!found) Log::Error("{}is not find child of:{}", name_, path);
  return found;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  if (!drawing_) drawing_ = dynamic_cast<Graphic*>(component.get());
  return *components_.emplace_back(std::move(component));
}

void Node::DestroyComponent(Component& component) {
  component.NotifyDestroy();
  component.EndLife();
  // Looked up only after the notifications, because a handler may add components and so move the
  // entries.
  const auto entry = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
  Scene::Bury(std::move(*entry));
  components_.erase(entry);
  // The one removed may have been the first that draws, so the next takes its place.
  drawing_ = Get<Graphic>().Get();
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  Node& adopted = *children_.emplace_back(std::move(child));
  SortChildrenByOrder();
  return adopted;
}

std::unique_ptr<Node> Node::Detach() {
  // Needs a parent. The index is found by pointer, so it must be read before the pointer is moved
  // out.
  const auto entry = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*entry);
  std::exchange(parent_, nullptr)->children_.erase(entry);
  return self;
}

void Node::SortChildrenByOrder() {
  const auto order = [](const std::unique_ptr<Node>& child) { return child->order_; };
  // Only the root's children are sorted; deeper down the order is stored without effect. The
  // stable sort keeps equal orders as they stood: 0, 5, 0 becomes 0, 0, 5.
  if (!parent_ && !std::ranges::is_sorted(children_, {}, order)) std::ranges::stable_sort(children_, {}, order);
}

void Node::SetOrder(int order) {
  order_ = order;
  if (parent_) parent_->SortChildrenByOrder();
}

void Node::SetActive(bool active) {
  if (std::exchange(active_, active) != active) RefreshState();
}

void Node::SetHolder(bool holder) {
  holder_ = holder;
  // Being a holder changes the flags of what lies below, not its own, so the refresh starts at the
  // children.
  for (const Ref<Node>& child : Children()) {
    if (child) child->RefreshState();
  }
}

void Node::InheritState() {
  active_in_scene_ = active_ && (!parent_ || parent_->active_in_scene_);
  parked_ = parent_ && (parent_->holder_ || parent_->parked_);
}

void Node::RefreshState() {
  // Every flag is settled before any component hears of it, since a component may change the tree in turn.
  std::vector<Ref<Component>> affected;
  const auto settle = [&affected](const auto& self, Node& node) -> void {
    const std::pair before{node.active_in_scene_, node.parked_};
    node.InheritState();
    // The flags below depend on these two and on flags of their own, so when neither changed the
    // whole branch can be skipped.
    if (before == std::pair{node.active_in_scene_, node.parked_}) return;
    for (const auto& component : node.components_) affected.emplace_back(*component);
    for (const auto& child : node.children_) self(self, *child);
  };
  const bool was_parked = parked_;
  settle(settle, *this);
  // Judged at the object that the change began with, so going from one holder to another gives no
  // OnPark.
  const bool newly_parked = parked_ && !was_parked;

  for (const Ref<Component>& component : affected) {
    if (component) component->RefreshLive();
    // Tested again, since the handlers just run may have destroyed the component.
    if (component && newly_parked) Guard(name_, [&] { component->OnPark(); });
  }
}

void Node::Destroy() { Scene::QueueDestroy(Ref<Node>(this)); }

void Node::DestroyNow() { Scene::DestroyTogether({this}); }

void Node::EndLives() {
  dying_ = true;
  EndLife();
  for (const auto& component : components_) {
    component->destroyed_ = true;
    // Cleared directly rather than through RefreshLive, so no OnDisable is sent from here.
    component->live_ = false;
    component->EndLife();
  }
  for (const auto& child : children_) child->EndLives();
}

Vec2 Node::AnchorPoint() const {
  if (!parent_) return {};
  // Under a parent 200 wide with its pivot at 0.5, both anchors at 1 give (1 - 0.5) * 200 = 100,
  // the right edge.
  return (anchor_min_ + (anchor_max_ - anchor_min_) * pivot_ - parent_->pivot_) * parent_->Size();
}

Vec2 Node::Position() const { return AnchorPoint() + anchored_position_; }

void Node::SetPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }

void Node::SetAnchoredPosition(Vec2 position) {
  if (std::exchange(anchored_position_, position) != position) Invalidate();
}

void Node::SetCanvasPosition(Vec2 position) { SetPosition(parent_ ? parent_->FromCanvas(position) : position); }

Vec2 Node::Size() const {
  RefreshPlacement();
  return size_;
}

// Undoes the sum in RefreshPlacement: for a width of 150 across a parent of 200 with anchors 0 and
// 1, the delta is -50.
void Node::SetSize(Vec2 size) { SetSizeDelta(parent_ ? size - (anchor_max_ - anchor_min_) * parent_->Size() : size); }

void Node::SetSizeDelta(Vec2 delta) {
  if (std::exchange(size_delta_, delta) != delta) Invalidate();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchor_min_ && max == anchor_max_) return;
  anchor_min_ = min;
  anchor_max_ = max;
  Invalidate();
}

void Node::SetPivot(Vec2 pivot) {
  if (std::exchange(pivot_, pivot) != pivot) Invalidate();
}

void Node::SetScale(Vec2 scale) {
  if (std::exchange(scale_, scale) != scale) Invalidate();
}

void Node::SetRotation(float degrees) {
  if (std::exchange(rotation_, degrees) != degrees) Invalidate();
}

void Node::SetSwell(float factor, Vec2 centre) {
  if (factor == swell_ && centre == swell_centre_) return;
  swell_ = factor;
  swell_centre_ = centre;
  Invalidate();
}

// Within one turn, so that a spinner stays smooth however long it runs.
void Node::Rotate(float degrees) { SetRotation(std::fmod(rotation_ + degrees, 360.f)); }

const Transform& Node::ToCanvas() const {
  RefreshPlacement();
  return to_canvas_;
}

Vec2 Node::FromCanvas(Vec2 point) const {
  const std::optional<Transform> inverse = ToCanvas().Inverse();
  return inverse ? (*inverse)(point) : Vec2();
}

Rect Node::VisibleArea() const {
  if (!parent_) return {CanvasBounds().min + Camera::ViewCentre(), Size()};
  const Rect area = parent_->VisibleArea();
  // The parent's clipping counts and the object's own does not, as that cuts only what lies below
  // it.
  return parent_->clips_ ? area.Overlap(parent_->CanvasBounds()) : area;
}

std::uint32_t Node::PlacementVersion() const {
  // Brings a pending change into the count first; several setters in a row raise it by one.
  RefreshPlacement();
  return placement_version_;
}

void Node::Invalidate() {
  // What lies below a stale object is stale already, so the walk can end here.
  if (std::exchange(stale_, true)) return;
  for (const auto& child : children_) child->Invalidate();
}

void Node::RefreshPlacement() const {
  if (!stale_) return;
  // Position asks for the parent's size, which refreshes the parent first. No object is thus fresh
  // under a stale parent, which Invalidate's early return relies on.
  Transform local = Transform::From(Position(), rotation_, scale_);
  // The offset keeps the centre in place: with a swell of 1.2 about 10, the point 10 goes to 12 -
  // 2 = 10.
  if (swell_ != 1) local = local * Transform{{swell_, 0}, {0, swell_}, swell_centre_ * (1 - swell_)};
  size_ = parent_ ? size_delta_ + (anchor_max_ - anchor_min_) * parent_->Size() : size_delta_;
  to_canvas_ = parent_ ? parent_->ToCanvas() * local : local;
  stale_ = false;
  ++placement_version_;
}

}  // namespace tumblo
