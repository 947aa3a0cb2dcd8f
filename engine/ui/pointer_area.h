// Components that take the pointer within their object's rectangle.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace tumblo {

// An event goes to the object that was hit or its nearest ancestor with a handler. Points are in canvas units.
class PointerHandler : public Component {
 public:
  // Whether the pointer stops here, at a point of the object's rectangle in its own units.
  virtual bool StopsPointer(Vec2 /*local_point*/) const { return IsEnabled(); }

  virtual void OnPointerDown(Vec2 /*point*/) {}
  // As with a finger, only while the pointer is down: just before a press, and when a drag comes onto it.
  virtual void OnPointerEnter(Vec2 /*point*/) {}
  // These three go to the handler that took the press, wherever the pointer is by then.
  virtual void OnPointerDrag(Vec2 /*point*/) {}
  virtual void OnPointerUp(Vec2 /*point*/) {}
  // Released over it, with no scroll view having taken the press away.
  virtual void OnPointerClick(Vec2 /*point*/) {}
};

// Passes the pointer's events on to listeners.
class PointerArea : public PointerHandler {
 public:
  Signal<Vec2> pressed;
  Signal<Vec2> entered;
  Signal<Vec2> dragged;
  Signal<Vec2> released;

  void OnPointerDown(Vec2 point) override { pressed.Emit(point); }
  void OnPointerEnter(Vec2 point) override { entered.Emit(point); }
  void OnPointerDrag(Vec2 point) override { dragged.Emit(point); }
  void OnPointerUp(Vec2 point) override { released.Emit(point); }
  bool StopsPointer(Vec2 local_point) const override;

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  bool round_ = false;
};

}  // namespace tumblo
