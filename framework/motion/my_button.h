// The button of every screen: it clicks and pops when it is pressed. Templates write it as <button>.
#pragma once

#include "engine/motion/tween.h"
#include "engine/ui/button.h"

namespace tumblo {

class MyButton : public Button {
 public:
  void OnPointerDown(Vec2 point) override;

 private:
  void Settle();
  void Swell(float factor);

  Ref<Tween> pop_;
  float factor_ = 1;
  Vec2 resting_scale_;
  Vec2 shown_scale_;
};

}  // namespace tumblo
