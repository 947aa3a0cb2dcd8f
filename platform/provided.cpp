#include "platform/provided.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace tumblo {

void ThrowNotProvided(const std::type_info& interface) {
  throw std::logic_error("The platform provides no " + TypeName(interface));
}

}  // namespace tumblo
