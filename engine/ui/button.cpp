#include "engine/ui/button.h"

#include "engine/scene/attributes.h"

namespace tumblo {

TEMPLATE_COMPONENT(Button);

void Button::Configure(const Attributes& attributes) { attributes.Read("pop", pops_); }

}  // namespace tumblo
