/*
 * Loads XML templates and copies them into the scene as nodes with components. Load and Parse
 * expand the text into a Blueprint that is shared and not changed afterwards; Load also caches it
 * by path. Instantiate hands it to a Copy, which makes all objects, then configures their
 * components, and only then wakes them. Two tables steer this: one gives the factory for a
 * component's name, the other the components that an object element carries. Both must be filled
 * before a template that uses their entries is copied.
 */
#include "engine/scene/template.h"

#include <cctype>
#include <deque>
#include <map>
#include <mutex>

#include "engine/scene/attributes.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/node.h"

namespace tumblo {
namespace {

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

// Built on first use, so that a registration during static initialisation finds the map ready,
// whatever the order of the source files.
ByName<ComponentFactory>& ComponentKinds() {
  static ByName<ComponentFactory> kinds;
  return kinds;
}

ByName<std::vector<std::string>>& ObjectElements() {
  static ByName<std::vector<std::string>> elements{
      {"node", {}},
      {"image", {"Image"}},
      {"rawimage", {"RawImage"}},
      {"text", {"Text"}},
      {"particles", {"Particles"}},
      {"scroll", {"ScrollView"}},
      {"list", {"ListView"}},
      {"button", {"Image", "Button"}},
      {"field", {"Image", "InputField"}},
  };
  return elements;
}

// An upper-case first letter marks a component, and anything else an object. The cast is needed
// because isupper is undefined for a negative char.
bool IsComponent(const Blueprint& element) { return std::isupper(static_cast<unsigned char>(element.element[0])); }

Vec2 ReadPoint(const Attributes& attributes, std::string_view name) {
  Vec2 point{0.5f, 0.5f};
  const auto given = attributes.Get<std::string>(name);
  if (given.empty() || !std::isalpha(static_cast<unsigned char>(given[0]))) return attributes.Get(name, point);
  attributes.Read<Vec2>(name, point,
                        {{"centre", {0.5f, 0.5f}},
                         {"top", {0.5f, 1}},
                         {"bottom", {0.5f, 0}},
                         {"left", {0, 0.5f}},
                         {"right", {1, 0.5f}},
                         {"top-left", {0, 1}},
                         {"top-right", {1, 1}},
                         {"bottom-left", {0, 0}},
                         {"bottom-right", {1, 0}}});
  return point;
}

// The margins before and after an object that fills its parent along one axis, as x and y.
using Margins = std::optional<Vec2>;

std::pair<Margins, Margins> ReadStretch(const Attributes& attributes) {
  Margins across, down;
  if (attributes.Get<std::string>("stretch", "none") != "none") {
    const auto margins = attributes.Get<std::vector<float>>("stretch");
    const std::size_t count = margins.size();
    if (count != 1 && count != 2 && count != 4) attributes.FailOn("stretch", "is not one, two or four numbers");
    // The order is left, top, right, bottom. For "10 20" the count is 2, so across becomes {10,
    // 10} and down {20, 20}.
    across = {margins[0], margins[2 % count]};
    down = {margins[1 % count], margins[3 % count]};
  }
  if (attributes.Has("stretch-x")) across = attributes.Get<Vec2>("stretch-x");
  if (attributes.Has("stretch-y")) down = attributes.Get<Vec2>("stretch-y");
  return {across, down};
}

void Place(Node& node, const Attributes& attributes) {
  const Vec2 pivot = ReadPoint(attributes, "pivot");
  Vec2 anchor_min = ReadPoint(attributes, "anchor");
  Vec2 anchor_max = anchor_min;
  auto position = attributes.Get<Vec2>("pos");
  auto size = attributes.Get<Vec2>("size");

  // Margins of 10 and 30 with the pivot at 0.5 give a size of -40 relative to the parent and a
  // shift of Lerp(10, -30, 0.5) = -10: in a parent 100 wide, the object spans 10 to 70. On this
  // axis a given size is replaced, while a given pos is added.
  const auto stretch = [&](float Vec2::*axis, float low_margin, float high_margin) {
    anchor_min.*axis = 0;
    anchor_max.*axis = 1;
    size.*axis = -(low_margin + high_margin);
    position.*axis += Lerp(low_margin, -high_margin, pivot.*axis);
  };
  const auto [across, down] = ReadStretch(attributes);
  if (across) stretch(&Vec2::x, across->x, across->y);
  // Here y grows upwards, so the bottom margin is the low one and goes first.
  if (down) stretch(&Vec2::y, down->y, down->x);

  node.SetAnchors(anchor_min, anchor_max);
  node.SetPivot(pivot);
  node.SetAnchoredPosition(position);
  node.SetSizeDelta(size);
  node.SetScale(attributes.Get<Vec2>("scale", {1, 1}));
  node.SetRotation(attributes.Get<float>("rotation"));
}

}  // namespace

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
  return ComponentKinds().emplace(name, factory).second;
}

// One copy in the making: first every object, then every component's configuration, then their waking.
class Template::Copy {
 public:
  explicit Copy(std::shared_ptr<const Blueprint> whole) : whole_(std::move(whole)) {}

  Ref<Node> Make(Ref<Node> parent) {
    try {
      if (whole_->element != "template") {
        MakeObject(*whole_, parent, true);
      } else {
        for (const Blueprint& object : whole_->children) MakeObject(object, parent, true);
      }
      if (roots_.empty()) whole_->source.Fail("has no object");
      for (const auto& [component, attributes] : unconfigured_) component->Configure(*attributes);
      // Has to wait until every Configure has read its share, since what is unread by then belongs
      // to no one.
      for (const Attributes& attributes : attributes_) attributes.CheckAllRead();
    } catch (...) {
      // Nothing has woken yet, and destroying the roots takes the unfinished copy out of the
      // scene.
      for (const Ref<Node>& root : roots_) root->DestroyNow();
      throw;
    }
    // Parents wake before their children, the reverse of configuring. A button in a scroll is
    // configured as Image, Button, ScrollView and woken as ScrollView, Image, Button. One that
    // wakes may destroy others, hence the check.
    for (const Ref<Component>& component : sleeping_) {
      if (component) component->Wake();
    }
    return roots_.front();
  }

 private:
  void MakeObject(const Blueprint& element, Ref<Node> parent, bool is_root) {
    const auto widgets = ObjectElements().find(element.element);
    const Attributes& attributes = attributes_.emplace_back(element);
    if (widgets == ObjectElements().end()) attributes.Fail("is no kind of object");

    const Ref<Node> node = Node::Create(attributes.Get<std::string>("name", element.element), parent);
    // Noted at once, so that a failure further on can still undo it.
    if (is_root) roots_.push_back(node);
    // Points at this element but shares ownership of the whole blueprint, which keeps the element
    // alive for FindTemplate.
    node->blueprint_ = {whole_, &element};
    node->SetTag(attributes.Get<std::string>("tag"));
    node->SetActive(attributes.Get("active", true));
    node->SetHolder(attributes.Get<bool>("holder"));
    node->SetClips(attributes.Get<bool>("clip"));
    node->SetOpacity(attributes.Get("opacity", 1.f));
    node->SetOrder(attributes.Get<int>("order"));
    if (attributes.Get<bool>("keep")) node->KeepAcrossScenes();
    Place(*node, attributes);

    std::vector<Unconfigured> own;
    // Components implied by the element read the element's own attributes, while a nested
    // component element brings its own.
    for (const std::string& widget : widgets->second) own.push_back(MakeComponent(*node, widget, attributes));
    for (const Blueprint& child : element.children) {
      if (IsComponent(child)) own.push_back(MakeComponent(*node, child.element, attributes_.emplace_back(child)));
    }
    for (const Blueprint& child : element.children) {
      // What stands under "templates" is not made here but left for FindTemplate to hand out.
      if (!IsComponent(child) && child.element != "templates") MakeObject(child, node, false);
    }
    // Children are configured first, so that a parent finds them with their sizes.
    unconfigured_.insert(unconfigured_.end(), own.begin(), own.end());
  }

  using Unconfigured = std::pair<Ref<Component>, const Attributes*>;

  Unconfigured MakeComponent(Node& node, const std::string& kind, const Attributes& attributes) {
    const auto factory = ComponentKinds().find(kind);
    if (factory == ComponentKinds().end()) attributes.Fail("is no kind of component");
    return {sleeping_.emplace_back(node.Attach(factory->second())), &attributes};
  }

  std::shared_ptr<const Blueprint> whole_;
  // A deque, because adding at its end leaves earlier elements in place, and unconfigured_ holds
  // pointers to them.
  std::deque<Attributes> attributes_;
  std::vector<Ref<Node>> roots_;
  std::vector<Unconfigured> unconfigured_;
  std::vector<Ref<Component>> sleeping_;
};

// The lock is not held while reading, so two threads may read the same path at once; emplace then
// keeps the first result and both get that one. A missing file is not remembered and is looked for
// again next time.
Template Template::Load(std::string_view path) {
  static std::mutex mutex;
  static ByName<Template> loaded;
  {
    const std::lock_guard lock(mutex);
    if (const auto known = loaded.find(path); known != loaded.end()) return known->second;
  }
  const bool is_bare = path.find('/') == std::string_view::npos;
  const Blueprint* written = ReadBlueprint(fmt::format("{}{}", is_bare ? "Items/" : "", path));
  if (!written) return {};
  const Template expanded(std::make_shared<Blueprint>(ExpandBlueprint(*written)));
  const std::lock_guard lock(mutex);
  return loaded.emplace(path, expanded).first->second;
}

Template Template::Parse(std::string_view xml, std::string_view name_in_errors) {
  return Template(std::make_shared<Blueprint>(ExpandBlueprint(ParseBlueprint(xml, name_in_errors))));
}

// Replaces an earlier definition, unlike RegisterComponent, which keeps the first factory and
// returns false.
bool Template::DefineElement(std::string_view element, std::vector<std::string> components) {
  ObjectElements()[std::string(element)] = std::move(components);
  return true;
}

Ref<Node> Template::Instantiate(Ref<Node> parent) const {
  if (!blueprint_) throw TemplateError("a template that does not exist cannot be copied");
  return Copy(blueprint_).Make(parent);
}

Template Node::FindTemplate(std::string_view name) const {
  // A node that was not made from a template has no blueprint, and gives an empty Template without
  // logging an error.
  if (!blueprint_) return {};
  for (const Blueprint& list : blueprint_->children) {
    if (list.element != "templates") continue;
    for (const Blueprint& object : list.children) {
      if (object.Find("name") && *object.Find("name") == name) return Template({blueprint_, &object});
    }
  }
  Log::Error("{} has no template {}", Path(), name);
  return {};
}

}  // namespace tumblo
