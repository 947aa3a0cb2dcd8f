// A clipped window on its child "Content", which drags, glides and follows the mouse wheel.
//
// While it is disabled it leaves the content alone, so that code can move it.
#pragma once

#include <optional>

#include "engine/ui/pointer_area.h"

namespace tumblo {

class ScrollView : public PointerHandler {
 public:
  // With the normalised position, in each frame in which the content has moved.
  Signal<Vec2> scrolled;

  Ref<Node> Content() const { return content_; }
  // (0, 0) shows the content's bottom left, (1, 1) its top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void StopMovement();

  // --- The pointer's side

  // Whether a drag that has come this far on the canvas is meant for it.
  bool WantsDrag(Vec2 travel) const;
  // Whether it moves so fast that a press is meant to stop it.
  bool IsRushing() const;
  bool HasMovedUnderPointer() const;
  void TurnWheel(float notches);

  bool StopsPointer(Vec2 /*local_point*/) const override { return true; }
  void OnPointerDown(Vec2 point) override;
  void OnPointerDrag(Vec2 point) override;
  void OnPointerUp(Vec2 point) override;

 protected:
  void Configure(const Attributes& attributes) override;
  void OnLayout() override;

  // How far it is scrolled from the content's top or left, and the most that it can be.
  float Offset() const;
  float Range() const;
  void SetOffset(float offset);

 private:
  void OnDisable() override;
  void OnUpdate() override;

  // The way in which the content moves as the offset grows.
  Vec2 Forward() const { return horizontal_ ? Vec2(-1, 0) : Vec2(0, 1); }
  float Overshoot(float offset) const;
  void Glide(float seconds);

  Ref<Node> content_;
  bool horizontal_ = false;
  bool inertia_ = true;
  bool elastic_ = true;

  std::optional<float> grip_;  // while it is dragged: the offset, less the pointer's place
  float offset_at_press_ = 0;
  float velocity_ = 0;
  float wheel_left_ = 0;
  bool springing_ = false;

  // As the last frame left them.
  float last_offset_ = 0;
  std::optional<Vec2> last_position_;
};

}  // namespace tumblo
