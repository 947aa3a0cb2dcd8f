/*
 * Keeps one tree of objects from Open to Close and swaps its content when a scene is loaded. Its
 * functions share one file-level State: new components wait in a start queue, and StartComponents
 * moves them into the lists that Notify walks. DestroyTogether tells components of their end and
 * detaches their nodes, whose remains lie in the graveyard until FinishFrame or Close frees them.
 * A background load only fills the template cache, after which ActivateLoadedScene goes through
 * the ordinary Load. Open has to come first, since Canvas throws without it.
 */
#include "engine/scene/scene.h"

#include <future>

#include "engine/scene/template.h"

namespace tumblo {
namespace {

Template ReadScene(const std::string& name) {
  const Template scene = Template::Load("Scenes/" + name);
  if (!scene) throw TemplateError("Scenes/" + name + ".xml: there is no such scene");
  return scene;
}

// Reads on another thread, which works on a copy of the name and touches no member. Since the
// future comes from std::async, destroying or replacing the object waits for the reading to end.
class BackgroundLoad final : public SceneLoad {
 public:
  BackgroundLoad(std::string name, Activation activation)
      : name_(std::move(name)),
        allowed_(activation == Activation::WhenReady),
        reading_(std::async(std::launch::async, [name = name_] { ReadScene(name); })) {}

  float Progress() const override { return IsRead() ? 0.9f : 0; }
  void AllowActivation() override { allowed_ = true; }

  const std::string& Name() const { return name_; }
  bool IsDue() const { return allowed_ && IsRead(); }
  void WaitUntilRead() const { reading_.wait(); }

 private:
  // Polls without blocking. A reading that threw counts as read too, so that activation goes ahead
  // and meets the error in Load.
  bool IsRead() const { return reading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

  std::string name_;
  bool allowed_;
  std::future<void> reading_;  // leaves the template in its cache; a failure shows again on activation
};

using Components = std::vector<Ref<Component>>;

struct State {
  std::unique_ptr<Node> canvas;
  std::string name;
  std::unique_ptr<BackgroundLoad> load;
  Components starting, updating, stepping, laying_out;
  std::vector<Ref<Node>> doomed_nodes;
  Components doomed_components;
  std::vector<std::unique_ptr<Tracked>> graveyard;
};

int object_count = 0;
State state;

// A snapshot of Refs, so that handlers may change the tree while a caller walks the list.
Components AllComponents() {
  Components all;
  Scene::Canvas().Walk([&](const Node& node) {
    for (const auto& component : node.Components()) all.emplace_back(*component);
  });
  return all;
}

// Calls the live ones, and drops those that are gone or have shown that they do not take this notification.
void Notify(Components& list, void (Component::*handler)(), bool Component::*takes_it) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component* component = list[i].Get();
    if (component && component->IsLive()) Guard(component->Object().Name(), [&] { (component->*handler)(); });
  }
  // A hidden component stays listed while its flag holds, and is called again once it is live.
  std::erase_if(list, [&](const Ref<Component>& component) { return !component || !(*component.*takes_it); });
}

// Hidden objects hear of the app's state too: a screen that is closed may still have something to save.
template <class... Args>
void Broadcast(void (Component::*handler)(Args...), Args... args) {
  for (const Ref<Component>& entry : AllComponents()) {
    Component* component = entry.Get();
    if (component) Guard(component->Object().Name(), [&] { (component->*handler)(args...); });
  }
}

}  // namespace

Node& Scene::Canvas() {
  if (!state.canvas) throw std::logic_error("there is no scene without an engine");
  return *state.canvas;
}

const std::string& Scene::Name() { return state.name; }

void Scene::Load(std::string_view name) {
  std::string next(name);
  // Read before anything is destroyed, so that a missing or malformed scene throws with the
  // current one intact.
  const Template scene = ReadScene(next);
  std::vector<Ref<Node>> leaving = Canvas().Children();
  std::erase_if(leaving, [](const Ref<Node>& node) { return node->kept_; });
  DestroyTogether(leaving);
  // Set before the copy is made, so that components see the new name when they wake.
  state.name = std::move(next);
  scene.Instantiate();
}

Ref<SceneLoad> Scene::LoadInBackground(std::string_view name, Activation activation) {
  state.load = std::make_unique<BackgroundLoad>(std::string(name), activation);
  return state.load.get();
}

int Scene::ObjectCount() { return object_count; }

void Scene::Open(Vec2 canvas_size) {
  state.canvas.reset(new Node("Canvas"));
  state.canvas->SetSize(canvas_size);
}

void Scene::Close() {
  // DestroyTogether passes over a node without a parent, as the canvas is, so it is given the
  // children.
  DestroyTogether(Canvas().Children());
  state.graveyard.clear();
  state = {};
}

void Scene::ActivateLoadedScene(bool wait_until_read) {
  if (!state.load) return;
  if (wait_until_read) state.load->WaitUntilRead();
  if (!state.load->IsDue()) return;
  // Takes the load out of the state and destroys it before Load runs, so a background load begun
  // by a waking component stays in place.
  const std::string name = std::exchange(state.load, nullptr)->Name();
  Guard("scene", [&] { Load(name); });
}

void Scene::StartComponents() {
  // An index survives growth of the vector, and whatever is queued during the loop is started in
  // the same pass.
  for (std::size_t i = 0; i < state.starting.size(); ++i) {
    Component* component = state.starting[i].Get();
    if (!component) continue;
    // Cleared even for a component that is not live: it leaves the queue here and can be queued
    // again later.
    component->start_queued_ = false;
    if (!component->IsLive()) continue;
    component->started_ = true;
    // It joins all three lists, and Notify drops it from those it does not take.
    for (Components* list : {&state.updating, &state.stepping, &state.laying_out}) list->emplace_back(component);
    Guard(component->Object().Name(), [&] { component->OnStart(); });
  }
  state.starting.clear();
}

void Scene::PhysicsStep() { Notify(state.stepping, &Component::OnPhysicsStep, &Component::takes_steps_); }

void Scene::Update() { Notify(state.updating, &Component::OnUpdate, &Component::takes_updates_); }

void Scene::Layout() { Notify(state.laying_out, &Component::OnLayout, &Component::takes_layout_); }

void Scene::NotifyFocus(bool focused) { Broadcast(&Component::OnFocus, focused); }

void Scene::NotifyPause(bool paused) { Broadcast(&Component::OnPause, paused); }

void Scene::NotifyQuit() { Broadcast(&Component::OnQuit); }

void Scene::FinishFrame() {
  // Handlers told of a destruction may ask for more, so this repeats until both queues are empty.
  // The exchange gives such requests a fresh vector while the old one is walked.
  while (!state.doomed_components.empty() || !state.doomed_nodes.empty()) {
    for (const Ref<Component>& component : std::exchange(state.doomed_components, {})) {
      if (component) component->Object().DestroyComponent(*component);
    }
    DestroyTogether(std::exchange(state.doomed_nodes, {}));
  }
  state.graveyard.clear();
}

void Scene::QueueStart(Component& component) { state.starting.emplace_back(component); }

void Scene::QueueDestroy(Ref<Node> node) { state.doomed_nodes.push_back(node); }

void Scene::QueueDestroy(Ref<Component> component) { state.doomed_components.push_back(component); }

void Scene::Bury(std::unique_ptr<Tracked> remains) { state.graveyard.push_back(std::move(remains)); }

void Scene::DestroyTogether(const std::vector<Ref<Node>>& nodes) {
  std::vector<Ref<Node>> roots;
  Components components;
  const auto doom = [&components](const auto& self, Node& node) -> void {
    node.dying_ = true;
    for (const auto& component : node.components_) components.emplace_back(*component);
    for (const auto& child : node.children_) self(self, *child);
  };
  for (const Ref<Node>& node : nodes) {
    // Skips what is gone and what is already marked: given a parent and then its child, only the
    // parent becomes a root, and the child goes with it.
    if (!node || node->dying_ || !node->parent_) continue;
    roots.push_back(node);
    doom(doom, *node);
  }

  // All are told before any goes, so that each can still read the others.
  for (const Ref<Component>& component : components) {
    if (component) component->NotifyDestroy();
  }
  for (const Ref<Node>& root : roots) {
    Node* node = root.Get();
    if (!node) continue;
    node->EndLives();
    // The graveyard keeps the memory for now, since the call may have come from a method of the
    // node itself.
    Bury(node->Detach());
  }
}

void Scene::CountObject(int change) { object_count += change; }

}  // namespace tumblo
