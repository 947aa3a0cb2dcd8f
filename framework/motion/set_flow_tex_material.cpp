// <SetFlowTexMaterial tintCol="#FFFFFF80" speed="2" width="1"/> sends a band of light across the image that it is on.
#include "engine/graphics/image.h"
#include "engine/scene/attributes.h"
#include "engine/scene/node.h"

namespace tumblo {
namespace {

class SetFlowTexMaterial : public Component {
  void Configure(const Attributes& attributes) override {
    if (!Object().Get<Image>()) attributes.Fail("needs an image to shine on");
    attributes.Read("tintCol", shine_.color);
    attributes.Read("speed", shine_.speed);
    attributes.Read("width", shine_.width);
  }

  void OnStart() override { Object().Get<Image>()->SetShine(shine_); }

  Shine shine_;
};

}  // namespace

TEMPLATE_COMPONENT(SetFlowTexMaterial);

}  // namespace tumblo
