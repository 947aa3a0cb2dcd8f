// The button of every screen: it clicks and pops when it is pressed. Templates write it as <button>.
//
// A button whose own swelling would be cut by the edges of a list pops one of its children instead:
// <button pops="go"> swells its child "go".
#pragma once

#include <string>

#include "engine/motion/tween.h"
#include "engine/ui/button.h"

namespace tumblo {

class MyButton : public Button {
 public:
  void OnPointerDown(Vec2 point) override;

 protected:
  void Configure(const Attributes& attributes) override;
  void OnAwake() override;

 private:
  void Settle();
  void Swell(float factor);

  std::string pops_;  // the child that swells, when it is not the button itself
  Ref<Node> swelling_;
  Ref<Tween> pop_;
  float factor_ = 1;
  Vec2 resting_scale_;
  Vec2 shown_scale_;
};

}  // namespace tumblo
