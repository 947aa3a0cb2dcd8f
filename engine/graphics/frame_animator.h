// Shows a row of pictures on its object's image, from the first each time that the object is shown.
#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace tumblo {

class FrameAnimator : public Component {
 public:
  // 1 when the last picture has had its time; it goes on growing after that.
  float NormalizedTime() const;
  void Restart();

 private:
  void Configure(const Attributes& attributes) override;
  void OnEnable() override { Restart(); }
  void OnPark() override { Restart(); }
  void OnUpdate() override;
  void ShowFrame();

  std::vector<Sprite> sprites_;
  float seconds_ = 1;
  float elapsed_ = 0;
  bool loops_ = false;
};

}  // namespace tumblo
