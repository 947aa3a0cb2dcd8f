#include "engine/ui/button.h"

namespace tumblo {

TEMPLATE_COMPONENT(Button);

}  // namespace tumblo
