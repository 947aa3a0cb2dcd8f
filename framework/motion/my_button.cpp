#include "framework/motion/my_button.h"

#include <cmath>

#include "engine/graphics/graphic.h"
#include "engine/scene/attributes.h"
#include "engine/scene/node.h"
#include "engine/scene/spacing.h"
#include "engine/scene/template.h"
#include "framework/sound/sound_manager.h"

namespace tumblo {
namespace {

constexpr float kSwollen = 1.2f;

[[maybe_unused]] const bool kIsTheButtonElement = Template::DefineElement("button", {"Image", "MyButton"});

// What a swelling button may be drawn over: all that lies inside the nearest ancestor that clips, as the rows of a
// list do, or else its siblings. Nothing that lies over that group, such as a pop-up over the screen, is passed.
Ref<Node> Neighbourhood(const Node& button) {
  for (Ref<Node> above = button.Parent(); above; above = above->Parent()) {
    if (above->Clips()) return above;
  }
  return button.Parent();
}

Rect Around(const Rect& one, const Rect& other) {
  const Vec2 min{std::min(one.min.x, other.min.x), std::min(one.min.y, other.min.y)};
  const Vec2 max{std::max(one.Max().x, other.Max().x), std::max(one.Max().y, other.Max().y)};
  return {min, max - min};
}

// Its own rectangle and what draws below it, on the canvas. A tab shows one of two looks, and the other may take
// over while it swells, so the rectangle counts whether it draws or not.
Rect Covered(const Node& node) {
  Rect covered = node.CanvasBounds();
  node.Walk([&](const Node& each) {
    const Graphic* graphic = each.Drawing();
    if (each.IsVisible() && graphic && graphic->IsEnabled() && graphic->GetColor().a > 0) {
      covered = Around(covered, each.CanvasBounds());
    }
  });
  return covered;
}

// Along one axis: the point nearest to `preferred` about which the span from `low` to `high`, grown by `growth`
// times its distance from there on either side, stays between `edge_low` and `edge_high`. None when it starts past
// an edge, or is too long to fit.
std::optional<float> CentreInside(float preferred, float low, float high, float edge_low, float edge_high,
                                  float growth) {
  const float room_low = low - edge_low;
  const float room_high = edge_high - high;
  if (room_low < 0 || room_high < 0) return {};
  const float least = high - room_high / growth;
  const float most = low + room_low / growth;
  if (least > most) return {};
  return std::clamp(preferred, least, most);
}

}  // namespace

TEMPLATE_COMPONENT(MyButton);

void MyButton::Configure(const Attributes& attributes) {
  attributes.Read("pops", pops_);
  if (Vec2 place; ReadAlignment(attributes, "pops-from", place)) pops_from_ = place;
}

void MyButton::OnAwake() { swelling_ = pops_.empty() ? Ref<Node>(Object()) : Object().Child(pops_); }

void MyButton::OnDestroy() { Lower(); }

void MyButton::OnPointerDown(Vec2 point) {
  Button::OnPointerDown(point);
  SoundManager::inst().PlaySound("com", "BtnClick");
  if (!swelling_) return;
  if (pop_) pop_->Kill();
  Raise();
  KeepInside();
  pop_ =
      Tween::Number(Object(), factor_, kSwollen, 0.2f, {this, &MyButton::Swell}).OnComplete({this, &MyButton::Settle});
}

void MyButton::Settle() {
  pop_ = Tween::Number(Object(), kSwollen, 1, 0.1f, {this, &MyButton::Swell}).OnComplete({this, &MyButton::Rest});
}

void MyButton::Rest() {
  Lower();
  centre_ = {};
  swelling_->SetSwell(1);
}

void MyButton::Swell(float factor) {
  factor_ = factor;
  swelling_->SetSwell(factor, centre_);
}

void MyButton::Raise() {
  Lower();
  const Ref<Node> neighbourhood = Neighbourhood(Object());
  // The objects at the top of the scene keep their orders.
  for (Ref<Node> node = swelling_; node && node != neighbourhood && node->Parent(); node = node->Parent()) {
    node->Raise();
    raised_.push_back(node);
  }
}

void MyButton::Lower() {
  for (const Ref<Node>& node : raised_) {
    if (node) node->Lower();
  }
  raised_.clear();
}

void MyButton::KeepInside() {
  const Node& node = *swelling_;
  const Transform& to_canvas = node.ToCanvas();
  // A turned or mirrored object swells about its pivot.
  if (to_canvas.x_axis.y != 0 || to_canvas.y_axis.x != 0 || to_canvas.x_axis.x <= 0 || to_canvas.y_axis.y <= 0) {
    centre_ = {};
    return;
  }
  // Where it rests, as it may be swollen already.
  const float swell = node.Swell();
  const Vec2 centre = to_canvas(centre_);
  const auto resting = [&](Vec2 point) { return centre + (point - centre) / swell; };
  const Rect swollen = Covered(node);
  const Rect covered{resting(swollen.min), swollen.size / swell};
  const Rect own{resting(node.CanvasBounds().min), node.CanvasBounds().size / swell};
  const Vec2 units = own.size / node.Size();  // canvas units to one of its own
  const Vec2 pivot = resting(to_canvas.origin);
  const Vec2 preferred = pops_from_ ? own.min + own.size * *pops_from_ : pivot;
  const Rect area = node.VisibleArea();
  const float growth = kSwollen - 1;
  const auto inside = [&](float Vec2::*axis) {
    return CentreInside(preferred.*axis, covered.min.*axis, covered.Max().*axis, area.min.*axis, area.Max().*axis,
                        growth)
        .value_or(preferred.*axis);
  };
  const Vec2 from = (Vec2(inside(&Vec2::x), inside(&Vec2::y)) - pivot) / units;
  centre_ = {std::isfinite(from.x) ? from.x : 0, std::isfinite(from.y) ? from.y : 0};
}

}  // namespace tumblo
