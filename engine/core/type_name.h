// The name of a class as a log line should show it.
#pragma once

#include <string>
#include <typeinfo>

namespace tumblo {

// Without its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace tumblo
