/*
 * Collects pointer, wheel, key and text events in a queue and plays them in order when Dispatch is
 * called. A pointer event goes to the object under the point, or to its nearest ancestor with a
 * handler that stops the pointer. The object that took a press keeps it, hearing of drags and the
 * release, unless a scroll view around it claims the drag. The file-level state carries the
 * pointer, the press and the back key from one event to the next.
 */
#include "engine/ui/input.h"

#include <ranges>

#include "engine/graphics/graphic.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"

namespace tumblo {
namespace {

// A drag is followed in steps of this length, so that a fast one skips nothing on its way.
constexpr float kPathStep = 12;
// With steps of 12 this covers a move of 4800; a longer one is cut into 400 longer steps.
constexpr float kMostPathSteps = 400;

struct Event {
  enum class Kind { Move, Press, Release, Wheel, BackDown, BackUp, Text, Backspace };

  Kind kind;
  Vec2 point;
  float notches = 0;
  std::string text;
};

struct State {
  std::vector<Event> queue;
  Vec2 pointer;
  Vec2 pressed_at;
  // Can be true while pressed is empty, when the press met no handler.
  bool pointer_down = false;
  Ref<Node> pressed;  // has the press, until it is released or a scroll view takes it
  Ref<Node> entered;
  bool back_down = false;
  bool back_pressed = false;
  Action back_diversion;
} state;

PointerHandler* AsHandler(const std::unique_ptr<Component>& component) {
  return dynamic_cast<PointerHandler*>(component.get());
}

// Does not ask whether the handler is enabled, which is how a disabled button still keeps taps
// from what lies under it.
bool HandlerStopsPointer(const Node& node, Vec2 local_point) {
  return std::ranges::any_of(node.Components(), [&](const auto& component) {
    const PointerHandler* handler = AsHandler(component);
    return handler && handler->StopsPointer(local_point);
  });
}

Node* FindHit(Node& node, Vec2 point) {
  if (!node.IsVisible() || (node.Clips() && !node.CanvasBounds().Contains(point))) return nullptr;
  // The last child is tried first, and children come before the node itself, whose own rect does
  // not limit them unless it clips.
  for (const auto& child : node.OwnedChildren() | std::views::reverse) {
    if (Node* hit = FindHit(*child, point)) return hit;
  }
  const std::optional<Transform> to_local = node.ToCanvas().Inverse();
  const Rect rect = node.LocalRect();
  if (!to_local || rect.IsEmpty() || !rect.Contains((*to_local)(point))) return nullptr;
  const Graphic* graphic = node.Drawing();
  const bool blocks = graphic && graphic->IsEnabled() && graphic->BlocksPointer();
  return blocks || HandlerStopsPointer(node, (*to_local)(point)) ? &node : nullptr;
}

// The object that hears of the pointer at that point.
Ref<Node> TargetAt(Vec2 point) {
  // A graphic can be hit without having a handler, such as a picture on a button; the climb then
  // finds the button.
  Ref<Node> node = Input::HitTest(point);
  while (node && !HandlerStopsPointer(*node, node->FromCanvas(point))) node = node->Parent();
  return node;
}

// Starts at the node itself and goes outwards. A view that is not live or that accept turns down
// is passed over, so that an outer one can still be found.
template <class Accept>
Ref<ScrollView> ScrollViewAround(Ref<Node> node, Accept accept) {
  for (; node; node = node->Parent()) {
    if (const Ref<ScrollView> view = node->Get<ScrollView>(); view && view->IsLive() && accept(*view)) return view;
  }
  return {};
}

// Any handler may destroy or hide anything, so each is looked at again just before its turn.
void Send(Ref<Node> node, void (PointerHandler::*event)(Vec2), Vec2 point) {
  if (!node) return;
  std::vector<Ref<PointerHandler>> handlers;
  for (const auto& component : node->Components()) handlers.emplace_back(AsHandler(component));
  for (const Ref<PointerHandler>& handler : handlers) {
    // One that was hidden during the press still has to learn that it is over.
    if (!handler || !(event == &PointerHandler::OnPointerUp ? handler->IsEnabled() : handler->IsLive())) continue;
    Guard("pointer", [&] { (*handler.*event)(point); });
  }
}

void Enter(Vec2 point) {
  const Ref<Node> target = TargetAt(point);
  // An empty target is recorded too, so coming back to the same object sends OnPointerEnter again.
  if (std::exchange(state.entered, target) != target) Send(target, &PointerHandler::OnPointerEnter, point);
}

void OfferDragToScrollViews() {
  // Measured from the press and not from the last move, so that the small moves of a slow drag add
  // up.
  const Vec2 travel = state.pointer - state.pressed_at;
  const auto view = ScrollViewAround(state.pressed, [&](const ScrollView& each) { return each.WantsDrag(travel); });
  if (!view || state.pressed == view->Object()) return;
  // A view inside another keeps a drag that it has begun to follow.
  if (const auto inner = state.pressed->Get<ScrollView>(); inner && inner->HasMovedUnderPointer()) return;
  Send(std::exchange(state.pressed, view->Object()), &PointerHandler::OnPointerUp, state.pointer);
  // The view is told of the press where it began, not where it was taken over.
  Send(state.pressed, &PointerHandler::OnPointerDown, state.pressed_at);
}

void Move(Vec2 point) {
  const Vec2 from = std::exchange(state.pointer, point);
  if (!state.pointer_down || from == point) return;
  OfferDragToScrollViews();
  // A move of 30 gives ceil(2.5) = 3 steps, at 10, 20 and 30, so the last one falls on the point
  // itself.
  const float steps = std::min(kMostPathSteps, std::ceil((point - from).Length() / kPathStep));
  for (float step = 1; step <= steps; ++step) Enter(Lerp(from, point, step / steps));
  Send(state.pressed, &PointerHandler::OnPointerDrag, point);
}

void Release(Vec2 point) {
  // Plays the last stretch first, which may still hand the press to a scroll view.
  Move(point);
  if (!std::exchange(state.pointer_down, false)) return;
  const Ref<Node> pressed = std::exchange(state.pressed, {});
  // Settled before OnPointerUp, whose handler may move or destroy what is there.
  const bool over_it = TargetAt(point) == pressed;
  Send(pressed, &PointerHandler::OnPointerUp, point);
  if (over_it) Send(pressed, &PointerHandler::OnPointerClick, point);
}

void Press(Vec2 point) {
  // The release of the last press was lost, as when another window took the mouse.
  Send(std::exchange(state.pressed, {}), &PointerHandler::OnPointerUp, state.pointer);
  state.pointer = state.pressed_at = point;
  state.pointer_down = true;
  // Forgotten, so that a new press sends OnPointerEnter even to the object entered last.
  state.entered = {};
  if (const auto field = InputField::Focused(); field && TargetAt(point) != field->Object()) field->EndTyping();

  state.pressed = TargetAt(point);
  // While a view is rushing, a press inside it goes to the view and not to the button under the
  // pointer.
  if (const auto view = ScrollViewAround(state.pressed, std::mem_fn(&ScrollView::IsRushing))) {
    state.pressed = view->Object();
  }
  Enter(point);
  Send(state.pressed, &PointerHandler::OnPointerDown, point);
}

void Deliver(const Event& event) {
  // Fetched anew for each event, as an earlier one may have changed the focus.
  const Ref<InputField> field = InputField::Focused();
  switch (event.kind) {
    case Event::Kind::Move:
      return Move(event.point);
    case Event::Kind::Press:
      return Press(event.point);
    case Event::Kind::Release:
      return Release(event.point);
    case Event::Kind::Wheel:
      if (const auto view = ScrollViewAround(Input::HitTest(state.pointer), [](const auto&) { return true; })) {
        view->TurnWheel(event.notches);
      }
      return;
    case Event::Kind::BackDown:
      // A diverted key leaves back_down and back_pressed as they are.
      if (state.back_diversion) return state.back_diversion();
      // Only the change from up to down counts, so repeats from a held key are not new presses.
      state.back_pressed |= !std::exchange(state.back_down, true);
      return;
    case Event::Kind::BackUp:
      state.back_down = false;
      return;
    case Event::Kind::Text:
      if (field) field->Type(event.text);
      return;
    case Event::Kind::Backspace:
      if (field) field->Backspace();
      return;
  }
}

}  // namespace

Vec2 Input::PointerPosition() { return state.pointer; }

bool Input::IsPointerDown() { return state.pointer_down; }

// However brief the press was, it lasts a frame.
bool Input::IsBackHeld() { return state.back_down || state.back_pressed; }

bool Input::WasBackPressed() { return state.back_pressed; }

void Input::DivertBackKey(Action action) { state.back_diversion = std::move(action); }

Ref<Node> Input::HitTest(Vec2 point) { return FindHit(Scene::Canvas(), point); }

// Like the calls after it up to Backspace, this only queues; PointerPosition and the rest change
// in Dispatch.
void Input::MovePointer(Vec2 point) { state.queue.push_back({Event::Kind::Move, point}); }

void Input::PressPointer(Vec2 point) { state.queue.push_back({Event::Kind::Press, point}); }

void Input::ReleasePointer(Vec2 point) { state.queue.push_back({Event::Kind::Release, point}); }

void Input::TurnWheel(float notches) { state.queue.push_back({.kind = Event::Kind::Wheel, .notches = notches}); }

void Input::SetBackKey(bool down) { state.queue.push_back({down ? Event::Kind::BackDown : Event::Kind::BackUp}); }

void Input::TypeText(std::string_view text) {
  state.queue.push_back({.kind = Event::Kind::Text, .text = std::string(text)});
}

void Input::Backspace() { state.queue.push_back({Event::Kind::Backspace}); }

void Input::Dispatch() {
  state.back_pressed = false;
  // The queue is taken out first, so events that a handler queues wait for the next Dispatch.
  for (const Event& event : std::exchange(state.queue, {})) Guard("input", [&] { Deliver(event); });
}

// Drops waiting events and the back diversion as well, and sends no OnPointerUp to a pressed
// object.
void Input::Reset() { state = {}; }

}  // namespace tumblo
