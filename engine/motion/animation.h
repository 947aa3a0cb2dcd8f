// A tween that is authored on a template and played from code, or by itself.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace tumblo {

class Animation : public Component {
 public:
  Signal<> completed;
  Signal<> rewound;  // played backwards to its start

  void Restart() { tween_->Restart(); }
  void Rewind() { tween_->Rewind(); }
  void PlayForward() { tween_->PlayForward(); }
  void PlayBackwards() { tween_->PlayBackwards(); }
  void Pause() { tween_->Pause(); }
  bool IsPlaying() const { return tween_->IsPlaying(); }
  float NormalizedTime() const { return tween_->NormalizedTime(); }

 private:
  enum class Trigger { Code, Start, Show };

  void Configure(const Attributes& attributes) override;
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;

  Ref<Tween> tween_;
  Trigger trigger_ = Trigger::Code;
};

}  // namespace tumblo
