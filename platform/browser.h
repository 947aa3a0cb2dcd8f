// The system's handlers for web, store and mail addresses.
#pragma once

#include <string>
#include <string_view>

#include "platform/provided.h"

namespace tumblo {

class Browser : public Provided<Browser> {
 public:
  // Anything but an http, https, mailto or market address is refused. No shell is involved.
  static void Open(std::string_view address);

 private:
  virtual void Launch(const std::string& address) = 0;
};

}  // namespace tumblo
