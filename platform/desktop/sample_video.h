// The few seconds of animation that stand for every network's video.
#pragma once

#include <string_view>

#include "engine/motion/routine.h"
#include "platform/desktop/overlay.h"

namespace tumblo {

class SampleVideo : public Tracked {
 public:
  static constexpr float kSeconds = 4;

  bool IsPlaying() const { return overlay_.IsOpen(); }
  // When the panel has closed, `ended` hears whether the video was watched to its end.
  void Play(std::string_view network, Callback<bool> ended);

 private:
  Routine Run(Ref<Node> panel);
  void Close();

  ForegroundOverlay overlay_;
  Callback<bool> ended_;
  bool watched_ = false;
};

}  // namespace tumblo
