#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/scene/attributes.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"

namespace tumblo {
namespace {

TEMPLATE_COMPONENT(ScrollView);

constexpr float kDragThreshold = 20;
constexpr float kWheelStep = 180;
constexpr float kMostStretch = 260;
// In units a second.
constexpr float kRestingSpeed = 12;
constexpr float kRushingSpeed = 500;
constexpr float kMostSpeed = 9000;
// Rates of exponential decay.
constexpr float kFriction = 2.6f;
constexpr float kEdgeFriction = 30;
constexpr float kSpringRate = 12;
constexpr float kWheelRate = 18;
constexpr float kSpeedMemoryRate = 25;

// The share of anything decaying at that rate that goes in that time.
float Decayed(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

// How far the content follows a pull beyond its end, and the reverse.
float Stretch(float pull) { return pull * kMostStretch / (std::abs(pull) + 2 * kMostStretch); }
float Pull(float stretch) { return stretch * 2 * kMostStretch / std::max(kMostStretch - std::abs(stretch), 1.f); }

}  // namespace

void ScrollView::Configure(const Attributes& attributes) {
  attributes.Read("direction", horizontal_, {{"vertical", false}, {"horizontal", true}});
  attributes.Read("inertia", inertia_);
  attributes.Read("elastic", elastic_);
  content_ = Object().Find("Content");
  if (!content_) attributes.Fail("a scroll view needs a child named \"Content\"");
  Object().SetClips(true);
  last_position_ = content_->AnchoredPosition();
}

float ScrollView::Offset() const {
  const Rect view = Object().LocalRect();
  const Rect content = content_->LocalRect();
  const Vec2 corner = content_->Position() + Vec2(content.min.x, content.Max().y) * content_->Scale();
  return Dot(corner - Vec2(view.min.x, view.Max().y), Forward());
}

float ScrollView::Range() const {
  const Vec2 hidden = content_->Size() * content_->Scale() - Object().Size();
  return std::max(0.f, horizontal_ ? hidden.x : hidden.y);
}

void ScrollView::SetOffset(float offset) {
  const float change = offset - Offset();
  if (std::abs(change) > 0.001f) content_->SetAnchoredPosition(content_->AnchoredPosition() + Forward() * change);
}

float ScrollView::Overshoot(float offset) const { return offset - std::clamp(offset, 0.f, Range()); }

Vec2 ScrollView::NormalizedPosition() const {
  const float share = Range() > 0 ? std::clamp(Offset() / Range(), 0.f, 1.f) : 0;
  return horizontal_ ? Vec2(share, 1) : Vec2(0, 1 - share);
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  Layout::Arrange(*content_);
  StopMovement();
  const float share = horizontal_ ? position.x : 1 - position.y;
  SetOffset(share > 0 ? std::min(share, 1.f) * Range() : 0);
  last_position_.reset();
}

void ScrollView::StopMovement() { velocity_ = wheel_left_ = 0; }

bool ScrollView::WantsDrag(Vec2 travel) const {
  const float along = std::abs(Dot(travel, Forward()));
  return along > kDragThreshold && along >= std::abs(horizontal_ ? travel.y : travel.x);
}

bool ScrollView::IsRushing() const { return std::abs(velocity_) > kRushingSpeed; }

bool ScrollView::HasMovedUnderPointer() const {
  return grip_ && std::abs(Offset() - offset_at_press_) > kDragThreshold;
}

void ScrollView::TurnWheel(float notches) {
  velocity_ = 0;
  wheel_left_ = std::clamp(Offset() + wheel_left_ - notches * kWheelStep, 0.f, Range()) - Offset();
}

void ScrollView::OnPointerDown(Vec2 point) {
  StopMovement();
  offset_at_press_ = Offset();
  const float overshoot = Overshoot(offset_at_press_);
  grip_ = offset_at_press_ - overshoot + Pull(overshoot) - Dot(Object().FromCanvas(point), Forward());
}

void ScrollView::OnPointerDrag(Vec2 point) {
  if (!grip_) return;
  const float wanted = *grip_ + Dot(Object().FromCanvas(point), Forward());
  const float pull = Overshoot(wanted);
  SetOffset(wanted - pull + (elastic_ ? Stretch(pull) : 0));
}

void ScrollView::OnPointerUp(Vec2 /*point*/) {
  grip_.reset();
  springing_ = elastic_;
  if (!inertia_) velocity_ = 0;
}

void ScrollView::OnDisable() {
  StopMovement();
  grip_.reset();
  springing_ = false;
}

void ScrollView::OnUpdate() {
  const float seconds = Time::Delta();
  if (!content_ || seconds <= 0) return;
  if (grip_) {
    const float speed = std::clamp((Offset() - last_offset_) / seconds, -kMostSpeed, kMostSpeed);
    velocity_ = Lerp(velocity_, speed, Decayed(kSpeedMemoryRate, seconds));
  } else if (velocity_ != 0 || wheel_left_ != 0 || springing_) {
    Glide(seconds);
  }
}

void ScrollView::Glide(float seconds) {
  const float wheel_step = std::abs(wheel_left_) < 1 ? wheel_left_ : wheel_left_ * Decayed(kWheelRate, seconds);
  wheel_left_ -= wheel_step;
  const float offset = Offset() + velocity_ * seconds + wheel_step;
  const float overshoot = Overshoot(offset);
  velocity_ -= velocity_ * Decayed(overshoot == 0 ? kFriction : kEdgeFriction, seconds);
  if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
  springing_ = elastic_ && std::abs(overshoot) > 0.5f;
  SetOffset(offset - overshoot * (springing_ ? Decayed(kSpringRate, seconds) : 1));
}

void ScrollView::OnLayout() {
  if (!content_) return;
  Layout::Settle(*content_);
  // Content that only changed its size keeps its top or left edge where it was, whatever its pivot.
  if (last_position_ == content_->AnchoredPosition()) SetOffset(last_offset_);
  if (!grip_ && !springing_) SetOffset(std::clamp(Offset(), 0.f, Range()));
  last_position_ = content_->AnchoredPosition();
  if (std::abs(std::exchange(last_offset_, Offset()) - Offset()) > 0.01f) scrolled.Emit(NormalizedPosition());
}

}  // namespace tumblo
