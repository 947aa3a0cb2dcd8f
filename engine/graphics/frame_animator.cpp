/*
 * Adds up the time that its object is updated while not parked, and turns it into an index into a
 * row of sprites for the Image on the same object.
 */
#include "engine/graphics/frame_animator.h"

#include "engine/core/clock.h"
#include "engine/graphics/image.h"
#include "engine/scene/attributes.h"
#include "engine/scene/node.h"

namespace tumblo {

TEMPLATE_COMPONENT(FrameAnimator);

void FrameAnimator::Configure(const Attributes& attributes) {
  for (const auto& name : attributes.Get<std::vector<std::string>>("sprites")) sprites_.push_back(Sprite::Load(name));
  attributes.Read("seconds", seconds_);
  // NormalizedTime divides by this.
  if (seconds_ <= 0) attributes.FailOn("seconds", "has to be more than 0");
  attributes.Read("loop", loops_);
}

float FrameAnimator::NormalizedTime() const { return elapsed_ / seconds_; }

void FrameAnimator::Restart() {
  elapsed_ = 0;
  ShowFrame();
}

void FrameAnimator::OnUpdate() {
  if (Object().IsParked()) return;
  elapsed_ += Time::Delta();
  ShowFrame();
}

void FrameAnimator::ShowFrame() {
  const Ref<Image> image = Object().Get<Image>();
  // Without sprites the index below would be taken modulo zero.
  if (!image || sprites_.empty()) return;
  // With 4 sprites in 2 seconds, 1.1 seconds gives 2.2, so frame 2. At 2.5 seconds it is 5, which
  // loops to 1 or stays at 3.
  const auto frame = static_cast<std::size_t>(NormalizedTime() * static_cast<float>(sprites_.size()));
  image->SetSprite(sprites_[loops_ ? frame % sprites_.size() : std::min(frame, sprites_.size() - 1)]);
}

}  // namespace tumblo
