// The system's handlers for web, store and mail addresses.
#pragma once

#include <string_view>

namespace tumblo {

class Browser {
 public:
  // Anything but an http, https, mailto or market address is refused. No shell is involved.
  static void Open(std::string_view address);
};

}  // namespace tumblo
