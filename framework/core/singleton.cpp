/*
 * Logs the readable name of a singleton type that is constructed again; the construction itself
 * goes on.
 */
#include "framework/core/singleton.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace tumblo {

void ReportSecondInstance(const std::type_info& type) {
  Log::Error("{} is Singleton type, Can't malloc another!", TypeName(type));
}

}  // namespace tumblo
