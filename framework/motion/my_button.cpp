#include "framework/motion/my_button.h"

#include "engine/scene/attributes.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "framework/sound/sound_manager.h"

namespace tumblo {
namespace {

constexpr float kSwollen = 1.2f;

[[maybe_unused]] const bool kIsTheButtonElement = Template::DefineElement("button", {"Image", "MyButton"});

}  // namespace

TEMPLATE_COMPONENT(MyButton);

void MyButton::Configure(const Attributes& attributes) { attributes.Read("pops", pops_); }

void MyButton::OnAwake() { swelling_ = pops_.empty() ? Ref<Node>(Object()) : Object().Child(pops_); }

void MyButton::OnPointerDown(Vec2 point) {
  Button::OnPointerDown(point);
  SoundManager::inst().PlaySound("com", "BtnClick");
  if (!swelling_) return;
  if (pop_) pop_->Kill();
  pop_ =
      Tween::Number(Object(), factor_, kSwollen, 0.2f, {this, &MyButton::Swell}).OnComplete({this, &MyButton::Settle});
}

void MyButton::Settle() { pop_ = Tween::Number(Object(), kSwollen, 1, 0.1f, {this, &MyButton::Swell}); }

void MyButton::Swell(float factor) {
  // Whatever else has scaled it since our last step says where it rests.
  if (swelling_->Scale() != shown_scale_) resting_scale_ = swelling_->Scale();
  factor_ = factor;
  shown_scale_ = resting_scale_ * factor;
  swelling_->SetScale(shown_scale_);
}

}  // namespace tumblo
