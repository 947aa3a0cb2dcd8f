// The button of every screen: it clicks and pops when it is pressed. Templates write it as <button>.
//
// A button whose own swelling would be cut by the edges of a list pops one of its children instead:
// <button pops="go"> swells its child "go". It swells about its pivot, or about the place that `pops-from` names,
// given as a pivot is: <button pops-from="bottom"> grows upwards.
//
// While it swells it is drawn over its neighbours: its siblings, and, inside a list or anything else that clips, the
// other rows too. What lies over its group, such as a pop-up that the press opens, stays over it. Near an edge of
// the screen, or of what clips it, it swells away from that edge, so that none of it is cut. The swelling is only
// shown: the object's place, size and scale stay as they are.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/ui/button.h"

namespace tumblo {

class MyButton : public Button {
 public:
  void OnPointerDown(Vec2 point) override;

 protected:
  void Configure(const Attributes& attributes) override;
  void OnAwake() override;
  void OnDestroy() override;

 private:
  void Settle();
  void Rest();
  void Swell(float factor);
  void Raise();
  void Lower();
  void KeepInside();

  std::string pops_;  // the child that swells, when it is not the button itself
  std::optional<Vec2> pops_from_;
  Ref<Node> swelling_;
  Ref<Tween> pop_;
  float factor_ = 1;
  Vec2 centre_;                    // what it swells about, from its pivot in its own units
  std::vector<Ref<Node>> raised_;  // from the swelling object up, for the pop's time
};

}  // namespace tumblo
